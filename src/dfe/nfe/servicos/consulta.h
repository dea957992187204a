// The situation of one note. When the list holds that note, it is brought up to date and its file is rewritten.
#pragma once

#include "dfe/nfe/mensagens/consulta.h"
#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

class NotaFiscal;

/// True when the note is authorised, denied or cancelled.
class TNFeConsulta : public TNFeWebService {
public:
    explicit TNFeConsulta(TVEVaNFe& dono) : TNFeWebService(dono, catalogo::kConsulta) {}

    const QString& NFeChave() const { return chave_; }
    /// Keeps the digits. Throws for a key that is not valid.
    void SetNFeChave(const QString& chave);

    /// Of the authorisation or, for a cancelled note, of the cancellation.
    QString Protocolo;
    QDateTime DhRecbto;

    TProcNFe protNFe;
    TRetCancNFe retCancNFe;
    std::vector<TRetEventoNFe> procEventoNFe;
    QByteArray RetNFeDFe; ///< The list's note together with its events; empty when it has none.
    /// Why the note with its events was not kept as `<key>-NFeDFe.xml`: an event of a layout that the published
    /// schemas of the folder do not describe, so that nothing judged it. Empty when it was, or when there was none.
    QString SemJuizo;

private:
    void Clear() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    QByteArray GerarUFSoap() override;
    bool LerResposta() override;
    QString GerarPrefixoArquivo() override { return chave_; }
    QString GerarMsgLog() override;

    /// Holds each processed event of the answer to the published schemas, before anything of the answer is kept.
    void JulgarEventos();
    void EscolherProtocolo();
    void AtualizarNota(NotaFiscal& nota, bool encontrada);
    QByteArray NotaComEventos(const NotaFiscal& nota) const;

    QString chave_;
    /// Why the answer's protocol cannot be joined to its note (TRetConsSitNFe::RecusaDoProcessado).
    QString recusaDoProcessado_;
};

} // namespace velvora::nfe
