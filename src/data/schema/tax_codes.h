// The tax authorities' code lists that a new database starts with, worded to fit their columns.
#pragma once

#include <span>

namespace velvora::schema {

struct TaxCode {
    const char* code;
    const char* description;
};

/// The description is what follows that of the ICMS situation: nothing for national goods.
std::span<const TaxCode> GoodsOrigins();
std::span<const TaxCode> IcmsSituationCodes();
std::span<const TaxCode> CsosnCodes();
std::span<const TaxCode> PisCofinsCodes();
/// Those that a shop or a fuel station meets. No two have the same name, since windows choose them by name.
std::span<const TaxCode> CommonCfops();

} // namespace velvora::schema
