// Signs and sends the component's batch of events, and stores each one that is registered.
#pragma once

#include "dfe/nfe/mensagens/evento.h"
#include "dfe/nfe/servicos/servico.h"

namespace velvora::nfe {

/// True when the batch was processed, which says nothing of its events: each has its own answer in RetInfEvento.
/// The first event decides where the batch goes.
class TNFeEnvEvento : public TNFeWebService {
public:
    TNFeEnvEvento(TVEVaNFe& dono, TEventoNFe& lote) : TNFeWebService(dono, catalogo::kEvento), lote_(lote) {}

    int idLote = 0;

    TRetEventoNFe EventoRetorno;

private:
    void Clear() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    bool LerResposta() override;
    void GravarCopia(const QString& nome, const QByteArray& conteudo) override;
    QString GerarPrefixoArquivo() override { return QString::number(idLote); }
    QString GerarMsgLog() override;

    QByteArray EscreverLote();
    void Registrar(TEventoDoLote& evento, const Trecho& assinado, TRetInfEvento& registro);
    QString GerarPathEvento(const QString& CNPJ);

    TEventoNFe& lote_;
};

} // namespace velvora::nfe
