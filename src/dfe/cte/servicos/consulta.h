// The situation of one CT-e. When the list holds that CT-e, it is brought up to date and its file is rewritten.
#pragma once

#include "dfe/cte/mensagens/consulta.h"
#include "dfe/cte/servicos/servico.h"

namespace velvora::cte {

class Conhecimento;

/// True when the CT-e is authorised, denied or cancelled.
class TCTeConsulta : public TCTeWebService {
public:
    explicit TCTeConsulta(TVEVaCTe& dono) : TCTeWebService(dono, catalogo::kConsulta) {}

    const QString& CTeChave() const { return chave_; }
    /// Keeps the digits. Throws for a key that is not valid.
    void SetCTeChave(const QString& chave);

    /// Of the authorisation or, for a cancelled CT-e, of the cancellation.
    QString Protocolo;
    QDateTime DhRecbto;

    TProcCTe protCTe;
    TRetCancCTe retCancCTe;
    std::vector<QByteArray> procEventoCTe;               ///< Each processed event, as received.
    std::vector<RegistroNaConsulta> RegistrosDosEventos; ///< Of each processed event, in the same order.
    QByteArray RetCTeDFe; ///< The list's CT-e together with its events; empty when it has none.
    /// Why the CT-e with its events was not kept as `<key>-CTeDFe.xml`: an event of a layout that the published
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
    void Atualizar(Conhecimento& conhecimento, bool encontrado);
    QByteArray ComEventos(const Conhecimento& conhecimento) const;

    QString chave_;
};

} // namespace velvora::cte
