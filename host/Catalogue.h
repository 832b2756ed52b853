#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ZelvoInterface/TradeServices.h"

namespace Zelvo::Host {

// The scenario's products and contracts. It does not change once it is made.
struct Catalogue {
    struct Contract {
        std::wstring code;
        std::wstring product;
        std::wstring exchange;
        std::wstring tick;
        std::wstring arbitrage;  // empty, "standard" or "custom"
        bool closeTodaySeparate = false;
        std::shared_ptr<const Interface::QuoteRecord> quote;

        bool isOption = false;
        double outOfMoney = 0;
        double premiumRate = 0;
        std::optional<int> daysToExpiry;  // from today, so that a scenario does not age
    };

    explicit Catalogue(const Json::Value& scenario);

    // -1 or null for a contract that is not there.
    int IndexOf(const std::wstring& code) const;
    int IndexOf(const Interface::ContractKey& key) const;
    const Contract* At(int index) const;

    std::vector<Contract> contracts;
    std::map<std::wstring, int> indexByCode;
    Interface::ProductMap products;
    Interface::ProductMap options;

private:
    void AddProduct(const Json::Value& product, const Json::Value& closeTodayExchanges);
};

}  // namespace Zelvo::Host
