// The base of the document components: settings, certificate, log, folders, service table and mail.
//
//     using TConfiguracoesNFe = TConfiguracoes<TGeralConfNFe, TArquivosConfNFe>;
//     class TVEVaNFe : public TVEVaDFeCom<TConfiguracoesNFe> { ... };
#pragma once

#include "dfe/codigos/eventos.h"
#include "dfe/dfe_ssl.h"
#include "dfe/erro.h"
#include "dfe/net/mail.h"
#include "dfe/tabela_de_servicos.h"

namespace velvora::dfe {

/// A post that failed, as OnTransmitError sees it.
struct FalhaDeEnvio {
    const net::ErroDeRede& Causa;
    const QString& URL;
    const QByteArray& Envelope;
    const QString& SoapAction;
};

enum class ReacaoAFalha { Lancar, Retentar, Tratado };

class TVEVaDFe {
public:
    virtual ~TVEVaDFe() = default;
    Q_DISABLE_COPY_MOVE(TVEVaDFe)

    /// "NFe", "NFCe", "CTe": names the model's folder.
    virtual QString GetNomeModeloDFe() const = 0;
    virtual QString GetNameSpaceURI() const = 0;

    /// True when the log handler took the message.
    bool FazerLog(const QString& Msg) const;

    /// Logs the error and throws it, unless the log handler takes it: the caller must be ready to go on.
    void GerarException(const QString& Msg, const std::exception* causa = nullptr) const;
    /// A refusal, made before anything is sent: logs it as GerarException does, and never goes on. It throws the
    /// EVEVaDFeErro, or ERecusaRegistrada when the log handler takes it, which the web services turn into a false
    /// result.
    [[noreturn]] void Recusar(const QString& Msg, const std::exception* causa = nullptr) const;

    /// The configured folders or their defaults, ending in a separator.
    QString PathSalvar() const;
    QString PathSchemas() const;

    /// The folder for a kind of file, by the Arquivos switches, created when missing. By default it lies under
    /// PathSalvar(), for the certificate's CNPJ and for today.
    QString GetPath(const QString& APath, const QString& ALiteral, const QString& CNPJ = {}, QDate Data = {});

    /// Writes an XML file in UTF-8, with its declaration, into the folder that `NomeArquivo` names, else `aPath`,
    /// else PathSalvar(). A failure goes to GerarException.
    bool Gravar(const QString& NomeArquivo, const QByteArray& ConteudoXML, const QString& aPath = {}) const;
    /// The same for a file that is not XML: the bytes are written as they are.
    bool GravarTexto(const QString& NomeArquivo, const QByteArray& conteudo, const QString& aPath = {}) const;

    ArquivoSchema AchaArquivoSchema(const QString& NomeSchema, double Versao) const;
    /// The path of the schema of a service's request, by NomeServicoToNomeSchema; empty when it has none.
    QString ArquivoSchemaDoServico(const QString& NomeServico, double Versao) const;

    /// The events' folder under `APath`, with one for the kind of event when AdicionarLiteral is set.
    QString GetPathDoEvento(const QString& APath, TdfeTpEvento tipo, const QString& CNPJ = {}, QDate Data = {});

    /// From WebServices.Params, else the file Arquivos.IniServicos, else the table that comes with the program.
    /// The version is that of the service's schema file, when it has one.
    EnderecoDeServico LerServicoDeParams(const ConsultaDeServico& consulta);

    virtual void EnviarEmail(const net::Email& email);

    const Entorno Externo;
    const ConfiguracoesComuns Comuns;
    TDFeSSL SSL;
    net::TVEVaMail* MAIL = nullptr; ///< Not owned.

    std::function<void()> OnStatusChange;
    /// Gives true when it has handled the message, which then is neither shown nor thrown.
    std::function<bool(const QString& Msg)> OnGerarLog;
    std::function<ReacaoAFalha(const FalhaDeEnvio&)> OnTransmitError;

protected:
    TVEVaDFe(Entorno entorno, ConfiguracoesComuns configuracoes);

    /// Empty for a service that has no schema.
    virtual QString NomeServicoToNomeSchema(const QString& NomeServico) const;
    /// The service table that comes with the program, when the operator has put none in its folder: by default
    /// the resource `<ResourceName>.ini`. A family may compose it instead.
    virtual QString TabelaDoPrograma() const;
    /// A file that the operator put in the program's folder, else the resource of that name; empty when neither is.
    QString LerArquivoDoPrograma(const QString& nome) const;

private:
    QString Pasta(const QString& configurada, const QString& padrao) const;
    QString LerParamsIni() const;
};

/// What a component is busy with, each change told to its OnStatusChange. The first value of `Situacao` is idle.
template <class Situacao>
class ComStatus {
public:
    Situacao Status() const { return status_; }
    void SetStatus(Situacao status)
    {
        if (std::exchange(status_, status) != status && dono_.OnStatusChange)
            dono_.OnStatusChange();
    }

protected:
    explicit ComStatus(const TVEVaDFe& dono) : dono_(dono) {}

private:
    const TVEVaDFe& dono_;
    Situacao status_{};
};

/// A base of its own, so that the settings exist before TVEVaDFe refers to them.
template <class Conf>
struct ComConfiguracoes {
    Conf Configuracoes;
};

/// What a family derives from: TVEVaDFe with a member Configuracoes of the family's type.
template <class Conf>
class TVEVaDFeCom : public ComConfiguracoes<Conf>, public TVEVaDFe {
public:
    explicit TVEVaDFeCom(Entorno entorno)
        : TVEVaDFe(std::move(entorno), {this->Configuracoes.Geral, this->Configuracoes.WebServices,
                                        this->Configuracoes.Certificados, this->Configuracoes.Arquivos})
    {
    }
};

} // namespace velvora::dfe
