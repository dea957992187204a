// The emulated fiscal printer as the program holds it. Link it to a TVEVaECF with SetECF and choose the model
// ecfECFVirtual there. That component still wants a port name, though none is opened.
#pragma once

#include "ecf/acessorios.h"
#include "ecf/drivers/virtual/emulador.h"

namespace velvora::ecf {

class TVEVaECFVirtual : public EmuladorECF {
public:
    explicit TVEVaECFVirtual(Relogio& relogio) : TVEVaECFVirtual(std::make_unique<TVEVaECFVirtualClass>(relogio)) {}
    explicit TVEVaECFVirtual(std::unique_ptr<TVEVaECFVirtualClass> driver) : EmuladorECF(std::move(driver)) {}

    TVEVaECFVirtualClass& ECFVirtualClass() const { return static_cast<TVEVaECFVirtualClass&>(Driver()); }
    /// The printer's identity, its memory file and its events.
    AjustesDoEmulador& Ajustes() const { return ECFVirtualClass().Emulacao; }

    /// The file in use: the default one unless the settings name another.
    QString NomeArqINI() const { return ECFVirtualClass().NomeArqINI(); }
    void LeArqINI() { ECFVirtualClass().LeArqINI(); }
    void GravaArqINI() { ECFVirtualClass().GravaArqINI(); }
};

} // namespace velvora::ecf
