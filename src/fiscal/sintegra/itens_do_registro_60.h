// Which item records go with the reductions Z of a Sintegra file.
#pragma once

namespace velvora::fiscal {

struct ItensDoRegistro60 {
    bool registro60D = false; ///< each product's total for the day
    bool registro60I = false; ///< each item of each coupon
    bool registro60R = false; ///< each product's total, by month
};

} // namespace velvora::fiscal
