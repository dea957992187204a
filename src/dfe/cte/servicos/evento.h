// Signs and sends the component's events, each in a request of its own, and stores each one that is registered.
#pragma once

#include "dfe/cte/mensagens/evento.h"
#include "dfe/cte/servicos/servico.h"

namespace velvora::cte {

/// True when every event was registered. The events go in order, and the first that is refused stops the rest:
/// each has its own answer in RetInfEvento. cStat and Msg are those of the last answer.
class TCTeEnvEvento : public TCTeWebService {
public:
    TCTeEnvEvento(TVEVaCTe& dono, TEventoCTe& eventos) : TCTeWebService(dono, catalogo::kEvento), eventos_(eventos) {}

    bool Executar() override;

    int idLote = 0;

    TRetEventoCTe EventoRetorno; ///< Of the last event sent.

private:
    void Clear() override;
    void DefinirURL() override;
    void DefinirDadosMsg() override;
    void DefinirEnvelopeSoap() override;
    bool LerResposta() override;
    void GravarCopia(const QString& nome, const QByteArray& conteudo) override;
    /// The batch's number, and the event's place when there are several.
    QString GerarPrefixoArquivo() override;
    QString GerarMsgLog() override;

    TEventoDoLote& Atual() { return eventos_.Evento.at(atual_); }
    QString Validar();
    QString GerarPathEvento(const QString& CNPJ);

    TEventoCTe& eventos_;
    size_t atual_ = 0;
};

} // namespace velvora::cte
