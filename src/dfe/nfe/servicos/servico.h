// The base of the NF-e services. The caller sets a service's inputs, runs Executar and reads the answer, whose
// common fields (cStat, xMotivo and the rest) are the service's own until the next call.
#pragma once

#include "dfe/mensagens/mensagem.h"
#include "dfe/nfe/configuracoes.h"
#include "dfe/nfe/servicos/catalogo.h"

namespace velvora::nfe {

class TVEVaNFe;

class TNFeWebService : public TDFeWebService, public RetornoDFe {
public:
    /// What the component reports while the service runs.
    TStatusVEVaNFe Status() const { return linha_.Status; }
    TLayOut Layout() const { return linha_.Layout; }

protected:
    TNFeWebService(TVEVaNFe& dono, const LinhaDeServico& linha);

    /// Where a request goes.
    struct Destino {
        TdfeModeloDF modelo;
        QString uf; ///< A state or a shared server.
        TdfeTipoAmbiente ambiente;
        double versao;
    };

    static constexpr const char* kAmbienteNacional = "AN";

    /// TratarResposta, once there is an answer.
    virtual bool LerResposta() = 0;
    /// The model that decides on Bahia's names.
    virtual TdfeModeloDF ModeloDoPedido() const { return ConfiguracoesNFe.Geral.ModeloDF; }

    void InicializarServico() override;
    void Clear() override;
    /// By the configured model and state, or the contingency server.
    void DefinirURL() override;
    void DefinirServicoEAction() override;
    void FinalizarServico() override;

    /// Switches to another form of the service, for this call.
    void Adotar(const LinhaDeServico& linha);
    Destino DestinoConfigurado(const QString& uf) const;
    /// Sets URL, VersaoServico and tpAmb.
    void Localizar(const Destino& destino);

    /// Gives a request the settings' options and this call's version and environment.
    void Preparar(PedidoDFe& pedido) const;
    /// Takes an answer's common fields, and its reason as Msg. Throws when it could not be read.
    void Anotar(bool lido, const RetornoDFe& retorno);
    /// Keeps a copy of an answer that must not be acted on, and throws.
    [[noreturn]] void RecusarResposta(const QString& motivo);

    /// Fills each "%s" of a log text with the next value.
    static QString Preencher(QString formato, std::initializer_list<Valor> valores);
    /// The lines on the version, environment, application and status, with which most log texts begin.
    QString LogDaSituacao() const;

    TVEVaNFe& Componente;
    TConfiguracoesNFe& ConfiguracoesNFe;

private:
    bool TratarResposta() final;

    const LinhaDeServico& padrao_;
    LinhaDeServico linha_;
};

} // namespace velvora::nfe
