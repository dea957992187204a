// What a family's services share besides the SOAP call: the component's status while one runs, the row that
// describes it, where it is found, and how its answer's common fields are taken. A family writes its base once:
//
//     class TNFeWebService : public TServicoDaFamilia<TVEVaNFe, LinhaDeServico<TStatusVEVaNFe, TLayOut>> {
//         TNFeWebService(TVEVaNFe& dono, const Linha& linha) : TServicoDaFamilia(dono, linha, kElementosNFe) {}
//         void DefinirURL() override { Localizar({"NFe", uf, ambiente, versao}); }
//     };
//
// and each service is then a row, DefinirDadosMsg and LerResposta.
#pragma once

#include "dfe/mensagens/mensagem.h"
#include "dfe/web_service.h"

namespace velvora::dfe {

/// One service of a family. Status is what the component reports while it runs (the first value of its
/// enumeration is idle); Layout names it to the family, which may derive the key of the service table from it.
template <class TipoDeStatus, class TipoDeLeiaute>
struct LinhaDeServico {
    TipoDeStatus Status{};
    TipoDeLeiaute Layout{};
    DescricaoDoServico Descricao;
    /// The name and action by which some server calls the service; the family decides when.
    const char* ServicoAlternativo = nullptr;
    const char* AcaoAlternativa = "";
};

/// Where a request goes: the table's section by model, state and environment, and the highest version that will
/// do.
struct Destino {
    QString modelo; ///< "NFe", "CTe".
    QString uf;     ///< A state or a shared server.
    TdfeTipoAmbiente ambiente;
    double versao;
};

/// The part of a family's services that needs none of the family's types.
class TServicoDFe : public TDFeWebService, public RetornoDFe {
protected:
    TServicoDFe(TVEVaDFe& dono, const DescricaoDoServico& descricao, const ElementosSoap& elementos);

    /// TratarResposta, once there is an answer.
    virtual bool LerResposta() = 0;
    /// The service's key in the table. By default the row's NomeNaTabela.
    virtual QString NomeNaTabela() const { return Descricao.NomeNaTabela; }

    /// Empties the answer, and gives the common fields the configured environment and state.
    void Clear() override;

    /// Sets URL, VersaoServico and tpAmb, from the section for that state.
    void Localizar(const Destino& destino);
    /// The same from a section that the family names.
    void Localizar(const QString& secao, TdfeTipoAmbiente ambiente, double versao);
    /// Gives a request the settings' options and this call's version and environment.
    void Preparar(PedidoDFe& pedido) const;
    /// Takes an answer's common fields, and its reason as Msg. Throws when it could not be read.
    void Anotar(bool lido, const RetornoDFe& retorno);
    /// Signs each `alvo.docElement` of a batch whose root is `raizDoLote` by itself, into DadosMsg. False, with
    /// DadosMsg empty, when one fails.
    bool AssinarCadaUm(const QByteArray& lote, QByteArrayView raizDoLote, const AlvoDaAssinatura& alvo,
                       const QString& msgErro);
    /// Keeps a copy of an answer that must not be acted on, and throws.
    [[noreturn]] void RecusarResposta(const QString& motivo);

    /// Fills each "%s" of a log text with the next value.
    static QString Preencher(QString formato, std::initializer_list<Valor> valores);
    /// The lines on the version, environment, application and status, with which most log texts begin.
    QString LogDaSituacao() const;

private:
    bool TratarResposta() final;
};

/// The base of a family's services: `Componente` derives from ComStatus, and `Linha` is the family's LinhaDeServico.
template <class Componente, class LinhaDaFamilia>
class TServicoDaFamilia : public TServicoDFe {
public:
    using Linha = LinhaDaFamilia;

    /// What the component reports while the service runs.
    auto Status() const { return linha_.Status; }
    auto Layout() const { return linha_.Layout; }

protected:
    TServicoDaFamilia(Componente& dono, const Linha& linha, const ElementosSoap& elementos)
        : TServicoDFe(dono, linha.Descricao, elementos), Dono(dono), situacao_(dono), padrao_(linha), linha_(linha)
    {
    }

    void InicializarServico() override
    {
        TServicoDFe::InicializarServico();
        situacao_.SetStatus(Status());
    }

    void FinalizarServico() override { situacao_.SetStatus({}); }

    void Clear() override
    {
        TServicoDFe::Clear();
        Adotar(padrao_);
    }

    /// Switches to another form of the service, for this call.
    void Adotar(const Linha& linha)
    {
        linha_ = linha;
        Descricao = linha.Descricao;
    }

    /// Calls the service by the row's other name, for this call. Before DefinirServicoEAction.
    void UsarNomeAlternativo()
    {
        if (!linha_.ServicoAlternativo)
            return;
        Descricao.Servico = linha_.ServicoAlternativo;
        Descricao.Acao = linha_.AcaoAlternativa;
    }

    Componente& Dono;

private:
    ComStatus<decltype(Linha::Status)>& situacao_;
    const Linha& padrao_;
    Linha linha_;
};

/// The container of a family's services.
class TWebServicesDFe {
public:
    explicit TWebServicesDFe(TVEVaDFe& dono) : Dono(dono) {}
    Q_DISABLE_COPY_MOVE(TWebServicesDFe)

    /// Runs a service and hands a negative answer to the component's GerarException.
    bool Exigir(TDFeWebService& servico);

private:
    TVEVaDFe& Dono;
};

/// The first versao attribute of a request.
QString VersaoDoPedido(const QByteArray& xml);
/// The body of a SOAP answer, as received, under any prefix; empty when there is none.
QByteArray CorpoDaResposta(const QByteArray& envelope);

/// Posts a request that the caller wrote to an address that the caller gives. RetWS is the answer's whole body,
/// whatever the prefix of its element; an answer without one is false. `Base` is the family's TServicoDaFamilia,
/// and the row its own for this service.
template <class Base>
class TEnvioLivre : public Base {
public:
    QByteArray XMLEnvio; ///< Its first versao attribute goes into the header.
    QString URLEnvio;
    QString SoapActionEnvio; ///< Also the namespace of the header and of the body.

protected:
    using Base::Base;

private:
    void DefinirURL() override { this->URL = URLEnvio; }
    void DefinirServicoEAction() override { this->Servico = this->SoapAction = SoapActionEnvio; }
    void DefinirDadosMsg() override
    {
        this->VersaoServico = VersaoDoPedido(XMLEnvio);
        this->DadosMsg = XMLEnvio;
    }
    bool LerResposta() override
    {
        this->RetWS = CorpoDaResposta(this->RetornoWS);
        if (this->RetWS.trimmed().isEmpty())
            this->Msg = "A resposta do servidor não traz o corpo SOAP.";
        return !this->RetWS.trimmed().isEmpty();
    }
    QString GerarMsgErro() override
    {
        return "WebService: " + this->Servico + "\r\n- Inativo ou Inoperante tente novamente.";
    }
};

} // namespace velvora::dfe
