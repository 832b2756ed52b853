/*
 * Turns a scenario's JSON into a flat list of contracts, an index from code to place in that list,
 * and maps from product to contract codes. The constructor feeds the products one by one to
 * AddProduct, which fills all of these; the lookups afterwards only read. A lookup gives an index,
 * and At turns it into a pointer, so that the -1 of an unknown contract becomes null.
 */
#include "host/Catalogue.h"

#include <algorithm>
#include <cstdlib>

#include "ZelvoUtility/JsonHelpers.h"

namespace Zelvo::Host {

using namespace Utility;

namespace {

constexpr std::wstring_view kOptionSuffix = L"期权";

// `start` without its option suffix, filled to six characters, and the name.
std::wstring ProductKey(const std::wstring& start, const std::wstring& name)
{
    // Text without the suffix stays whole, since find then gives npos. The number of spaces is the
    // distance of the length from six, but at least one: two characters get four spaces, six get
    // one and eight get two.
    const std::wstring code = start.substr(0, start.find(kOptionSuffix));
    return code + std::wstring(std::max<std::ptrdiff_t>(1, std::abs(std::ssize(code) - 6)), L' ') + name;
}

}  // namespace

Catalogue::Catalogue(const Json::Value& scenario)
{
    for (const Json::Value& product : scenario["products"])
        AddProduct(product, scenario["closeTodayExchanges"]);
}

int Catalogue::IndexOf(const std::wstring& code) const
{
    const auto found = indexByCode.find(code);
    return found == indexByCode.end() ? -1 : found->second;
}

int Catalogue::IndexOf(const Interface::ContractKey& key) const
{
    // The index knows only codes, so the exchange is compared afterwards: a known code with
    // another exchange gives -1.
    const Json::Value tags = MakeContractKey(key);
    const int index = IndexOf(JsonGetString(tags, Interface::Tag::kContract));
    return index >= 0 && contracts[index].exchange == JsonGetString(tags, Interface::Tag::kExchange) ? index : -1;
}

const Catalogue::Contract* Catalogue::At(int index) const
{
    return index >= 0 && index < std::ssize(contracts) ? &contracts[index] : nullptr;
}

void Catalogue::AddProduct(const Json::Value& product, const Json::Value& closeTodayExchanges)
{
    // The product's fields are set once here; the loop below overwrites the contract's own fields
    // and stores a copy each time.
    Contract contract = {
        .product = JsonGetString(product, L"code"),
        .exchange = JsonGetString(product, L"exchange"),
        .tick = JsonGetString(product, L"tick"),
        .arbitrage = JsonGetString(product, L"arbitrage"),
        .closeTodaySeparate =
            std::count(closeTodayExchanges.begin(), closeTodayExchanges.end(), product["exchange"]) > 0,
    };
    contract.isOption = contract.product.ends_with(kOptionSuffix);
    // Zero decimals are a valid number, so -1 stands for none given, and the quote then stays
    // null.
    if (const int decimals = JsonGetInt(product, L"decimals", -1); decimals >= 0)
        contract.quote = std::make_shared<Interface::QuoteRecord>(Interface::QuoteRecord{decimals});

    std::vector<std::wstring> codes;
    for (const Json::Value& entry : product["contracts"]) {
        contract.code = entry.isObject() ? JsonGetString(entry, L"code") : JsonValueToWString(entry);
        contract.outOfMoney = JsonGetDouble(entry, L"outOfMoney", 0);
        contract.premiumRate = JsonGetDouble(entry, L"premiumRate", 0);
        const Json::Value& days = JsonAt(entry, L"daysToExpiry");
        contract.daysToExpiry = days.isInt() ? std::optional(days.asInt()) : std::nullopt;
        codes.push_back(contract.code);
        // One that is not listed still appears among the product's codes but gets no index, so
        // that IndexOf does not find it.
        if (JsonGetBool(entry, L"listed", true)) {
            indexByCode[contract.code] = static_cast<int>(contracts.size());
            contracts.push_back(contract);
        }
    }

    // An option product is looked for under its code by some and under its name by others.
    const std::wstring name = JsonGetString(product, L"name");
    // With the code "m期权" and the name "豆粕期权", one key starts with "m" and five spaces, the other
    // with "豆粕" and four, and both end in the full name. Their single entry is "m期权", under which
    // `options` has the contracts.
    if (contract.isOption) {
        products[ProductKey(contract.product, name)] = products[ProductKey(name, name)] = {contract.product};
        options[contract.product] = codes;
    } else {
        products[ProductKey(contract.product, name)] = codes;
    }
}

}  // namespace Zelvo::Host
