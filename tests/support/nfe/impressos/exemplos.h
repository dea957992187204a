// Documents that look as if the authority had registered them, with every section filled, for printing.
#pragma once

#include "dfe/nfe/componente.h"

namespace velvora::test {

/// Gives the note its key and a protocol, in production.
nfe::TNFe Autorizada(nfe::TNFe nota);

/// A sale in instalments, with a carrier, remarks and a fuel item.
nfe::TNFe NotaCompleta(int itens);

/// Three items with a discount and a surcharge, two payments and an identified consumer.
nfe::TNFe NFCeCompleta();

/// A service table that holds the NFC-e's public addresses for São Paulo.
inline constexpr const char* kEnderecosDaNFCe = "[NFCe_SP_P]\nURL-QRCode=https://sefaz.example/qrcode\n"
                                                "URL-ConsultaNFCe=https://sefaz.example/consulta\n";

nfe::TEventoDoLote CartaRegistrada(const QString& chave);
nfe::TRetInutNFe InutilizacaoHomologada();

} // namespace velvora::test
