// What every printed form of a note needs: the logo, the credit line, the QR code's text.
#pragma once

#include "dfe/nfe/danfe.h"
#include "dfe/print/formulario.h"

namespace velvora::nfe {

using dfe::formulario::GravarPDF;

/// From the file that Logo names, else from the bytes of Logo itself. Null when neither is a picture.
QImage CarregarLogo(const OpcoesDoDANFE& opcoes);

/// The name of the system that printed.
QString Credito(const OpcoesDoDANFE& opcoes);

/// The note's own, or else made anew.
QString TextoDoQRCode(const TNFe& nota, TVEVaNFe& componente);

/// Where the consumer consults the note by its key: the address that the note names, else the state's one from the
/// service table.
QString EnderecoDeConsulta(const TNFe& nota, TVEVaNFe& componente);

/// The change that the note's payments state, or the one that the print was given for a note that states none.
Currency Troco(const TNFe& nota, Currency informado);

/// The number with the moment of its receipt.
QString ProtocoloComData(const TNFe& nota);

/// In a note's texts ";" stands for a line break.
QString ComQuebras(QString texto);

inline constexpr const char* kHomologacaoSemValor = "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
inline constexpr const char* kEmContingencia = "EMITIDA EM CONTINGÊNCIA";
inline constexpr const char* kConsumidorNaoIdentificado = "CONSUMIDOR NÃO IDENTIFICADO";

/// Why an NFC-e is not an ordinary one; empty when it is.
QString MensagemFiscal(const TNFe& nota);

} // namespace velvora::nfe
