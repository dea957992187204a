// Which driver serves which printer model.
#pragma once

#include "ecf/tipos.h"

#include <memory>
#include <span>

namespace velvora::ecf {

class TVEVaECF;
class TVEVaECFClass;

struct ModeloDeECF {
    TVEVaECFModelo modelo;
    const char* nome;
    /// Null where there is no driver, and for the emulated printer, whose driver its own component lends.
    std::unique_ptr<TVEVaECFClass> (*criar)(TVEVaECF& dono) = nullptr;
};

/// In the order of the enumeration.
std::span<const ModeloDeECF> ModelosDeECF();

/// Raises EVEVaECFErro for a model without a driver.
std::unique_ptr<TVEVaECFClass> CriarDriver(TVEVaECFModelo modelo, TVEVaECF& dono);

} // namespace velvora::ecf
