// The library that plays a SAT device, and a sale to send through it.
#pragma once

#include "dfe/sat/componente.h"
#include "support/dfe/juizes.h"
#include "support/fixtures.h"
#include "support/sat/aparelho/bancada.h"

namespace velvora::test {

/// A device just switched on, which signs with a certificate of the default test authority.
class AparelhoSat {
public:
    AparelhoSat();

    static QString Arquivo();
    static QString ArquivoSemExtrairLogs();

    BancadaDoSat* operator->() const { return bancada_; }

    /// Gives the component this library, its activation code and an emitter, and initialises it.
    void Liga(sat::TVEVaSAT& componente) const;

private:
    PastaTemporaria pasta_;
    Biblioteca biblioteca_;
    BancadaDoSat* bancada_;
};

/// Fuel, an item with a discount and one with a surcharge: 202,24, paid with 150,00 in cash and 60,00 by card.
void PreencheVenda(sat::TVEVaSAT& componente);

/// A complete cancellation of a CF-e, every field of its layout filled, as a file holds it.
QByteArray CancelamentoCompleto();

/// What the device gives its first two documents.
inline constexpr const char* kChaveDaVenda = "35240311222333000181599000040190045671234562";
inline constexpr const char* kChaveDoCancelamento = "35240311222333000181599000040190045681234565";

/// Each field of a sale's or a cancellation's key but its check digit, one at a time, with the element that holds it.
inline const std::vector<CampoDivergente> kCamposDaChaveDoCFe = {
    {"a state", 0, "33", "<cUF", "<ide>"},
    {"a month", 2, "2404", "<dEmi", "<ide>"},
    {"an issuer", 6, "11444777000161", "<CNPJ", "<emit>"},
    {"a model", 20, "65", "<mod", "<ide>"},
    {"a device", 22, "900004018", "<nserieSAT", "<ide>"},
    {"a number", 31, "004999", "<nCFe", "<ide>"},
    {"a code", 37, "654321", "<cNF", "<ide>"},
};

} // namespace velvora::test
