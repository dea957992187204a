// The maker's library that carries ESC/ECF commands to an Epson printer on its USB port, in place of the serial link.
#pragma once

#include "ecf/drivers/escecf/protocolo.h"
#include "ecf/kit/fabricante.h"

namespace velvora::ecf {

class TVEVaECFClass;

/// The library's reply: five numbers (category and the four return bytes) and the fields, each followed by "|".
/// Raises EVEVaECFCMDInvalido for fewer than five.
TVEVaECFEscECFResposta RespostaDaBibliotecaEscECF(const QByteArray& texto);

class TVEVaECFEscECFProtocoloEpsonDLL {
public:
    static constexpr const char* nome = "InterfaceEpson.dll";

    /// Finds its three functions, or raises. `driver` lends its log and its port's name.
    explicit TVEVaECFEscECFProtocoloEpsonDLL(TVEVaECFClass& driver);

    void AbrirPorta();
    void FecharPorta();
    /// Leaves the raw exchange in the driver.
    TVEVaECFEscECFResposta Enviar(const TVEVaECFEscECFComando& comando);

private:
    using Texto = const char*;

    TVEVaECFClass& driver_;
    BibliotecaDoFabricante biblioteca_;
    int (*abrirPorta_)(int, int);
    int (*fecharPorta_)();
    int (*enviar_)(Texto, char*);
};

} // namespace velvora::ecf
