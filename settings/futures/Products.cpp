/*
 * Looks up a product's contracts in the host's tables and reads exchange, tick and decimals from
 * one of them. ResolveProductExchange tries the exact key, then a looser scan, and takes the first
 * contract with a quote index; FindPriceSteps takes the first contract under one exact key.
 * Options need a second step: the first code listed for them is itself the key into another table,
 * which holds their contracts.
 */
#include "settings/futures/Products.h"

#include <algorithm>
#include <cstdlib>

#include "ZelvoUtility/Exchanges.h"
#include "ZelvoUtility/Text.h"
#include "kernel/Getters.h"
#include "service/Keys.h"
#include "service/OrderRecord.h"

using namespace Zelvo::Interface;
using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

using Codes = std::vector<std::wstring>;
using Entry = ProductMap::value_type;

bool NamesOption(std::wstring_view text)
{
    return Contains(text, Key::Product::kOptionSuffix);
}

std::wstring WithoutOptionSuffix(const std::wstring& text)
{
    // Without the suffix, find returns npos and substr gives back the whole text.
    return text.substr(0, text.find(Key::Product::kOptionSuffix));
}

// The host fills a code to six characters. A longer one gets as many blanks as it is too long.
std::wstring WithBlankFill(const std::wstring& code)
{
    // A code of two characters gets four blanks and one of eight gets two. The lower bound of one
    // matters for exactly six characters, which still get one blank.
    return code + std::wstring(std::max<std::ptrdiff_t>(std::abs(6 - std::ssize(code)), 1), L' ');
}

// Empty when the table has no such entry.
Codes CodesOf(const std::shared_ptr<const ProductMap>& table, const std::wstring& key)
{
    return table && table->contains(key) ? table->at(key) : Codes();
}

Codes OptionsOf(const AccountContext& context, const Codes& listed)
{
    // An empty list is returned as it is, since front() needs an element.
    return listed.empty() ? listed : CodesOf(GetZVTContractSvc()->GetProductMap2(context), listed.front());
}

// The first entry of the wanted sort whose key is `start` and then `rest` in any letter case, and maybe
// more. It follows only the spellings that the table has, so its cost does not grow with the table.
const Entry* ScanFor(const ProductMap& table, const std::wstring& start, std::wstring_view rest, bool option)
{
    // The table is sorted, so if the first key not below `start` does not begin with it, no key
    // does.
    auto entry = table.lower_bound(start);
    const auto fits = [&] { return entry != table.end() && entry->first.starts_with(start); };
    // Once the whole text is matched, entries without contracts and those of the other sort are
    // passed over, for as long as the keys still begin with `start`.
    if (rest.empty()) {
        while (fits() && (entry->second.empty() || NamesOption(entry->first) != option))
            ++entry;
        return fits() ? &*entry : nullptr;
    }
    if (!fits())
        return nullptr;

    // The capital is tried before the small letter, so it wins where both lead to an entry. For
    // "rb" in a table with only small letters, "R" fails at once, then "r" is tried, "rB" fails
    // and "rb" matches. A character that is no letter has one spelling.
    const wchar_t upper = ToUpperAscii({rest.front()}).front();
    const Entry* found = ScanFor(table, start + upper, rest.substr(1), option);
    if (!found && upper >= L'A' && upper <= L'Z')
        found = ScanFor(table, start + static_cast<wchar_t>(upper - L'A' + L'a'), rest.substr(1), option);
    return found;
}

Codes ContractsOf(const AccountContext& context, const std::wstring& code)
{
    const auto table = GetZVTContractSvc()->GetProductMap(context);
    if (!table)
        return {};
    const std::wstring key = WithBlankFill(WithoutOptionSuffix(code));
    const auto exact = table->find(key);
    // The suffix has been cut from the key, so the scan must be told from the original code which
    // sort is wanted.
    const Entry* entry = exact != table->end() ? &*exact : ScanFor(*table, L"", key, NamesOption(code));
    if (!entry)
        return {};
    return NamesOption(entry->first) ? OptionsOf(context, entry->second) : entry->second;
}

int QuoteIndexOf(const AccountContext& context, const HostOrderRecord& contract)
{
    // A null contract gives -1, so callers need to test only the sign.
    return contract.isNull() ? -1 : GetZVTContractSvc()->GetContractData(context, ContractKeyOf(contract)).index;
}

std::optional<int> DecimalsOf(const AccountContext& context, const HostOrderRecord& contract)
{
    const int index = QuoteIndexOf(context, contract);
    const auto quote = index < 0 ? nullptr : GetBaseQuoteDataSvc()->GetQuote(index);
    return quote ? std::optional(quote->priceDecimals) : std::nullopt;
}

}  // namespace

std::wstring FirstValidContract(const AccountContext& context, const Codes& codes)
{
    const auto valid = std::ranges::find_if(codes, [&](const std::wstring& code) {
        return QuoteIndexOf(context, GetZVTContractSvc()->FindContract(context, code)) >= 0;
    });
    return valid == codes.end() ? std::wstring() : *valid;
}

int ResolveProductExchange(const std::wstring& code, std::wstring& tabName)
{
    const AccountContext context = GetZVTEngineSvc()->GetContext();
    const std::wstring chosen = FirstValidContract(context, ContractsOf(context, code));
    const HostOrderRecord contract =
        chosen.empty() ? Json::Value() : GetZVTContractSvc()->FindContract(context, chosen);
    // Leaves `tabName` as the caller passed it.
    if (contract.isNull())
        return -1;
    tabName = GetExchangeDisplayName(TagTextOr(contract, Tag::kExchange));
    return DecimalsOf(context, contract).value_or(-1);
}

PriceSteps FindPriceSteps(const std::wstring& code, const std::wstring& name)
{
    const AccountContext context = GetZVTEngineSvc()->GetContext();
    const auto contracts = GetZVTContractSvc();
    const bool option = NamesOption(name);
    // The key is the filled code followed by the full name. For an option the code part comes from
    // the name without its suffix, and `code` is not used.
    Codes codes =
        CodesOf(contracts->GetProductMap(context), WithBlankFill(option ? WithoutOptionSuffix(name) : code) + name);
    if (option)
        codes = OptionsOf(context, codes);

    const HostOrderRecord contract = codes.empty() ? Json::Value() : contracts->FindContract(context, codes.front());
    // An unknown product gets the defaults, a tick of 1.0 and no decimals.
    if (contract.isNull())
        return {};
    return {TagNumber(contract, Tag::kTick), DecimalsOf(context, contract)};
}
