// The settings of a document component. They are plain values: set them at any time, and the next call uses them.
#pragma once

#include "dfe/codigos/documento.h"
#include "dfe/xml/gerador.h"

#include <chrono>

namespace velvora::dfe {

struct TGeralConf {
    TdfeTipoEmissao FormaEmissao = teNormal;
    bool Salvar = true; ///< Keep a copy of each request and answer.
    bool ExibirErroSchema = true;
    QString FormatoAlerta = alerta::kFormatoPadrao; ///< One without any placeholder counts as the default.
    bool RetirarAcentos = true;
    bool RetirarEspacos = true;
    bool ValidarDigest = true;

    int FormaEmissaoCodigo() const;
};

struct TWebServicesConf {
    QString UF = "SP";
    TdfeTipoAmbiente Ambiente = taHomologacao;
    TTimeZoneConf TimeZoneConf;

    QString ResourceName; ///< The service table that comes with the program: a resource of this name and ".ini".
    QString Params;       ///< The service table itself; when not empty, no file is read.

    std::chrono::milliseconds AguardarConsultaRet{0};
    bool AjustaAguardaConsultaRet = false;
    int Tentativas = 5;
    std::chrono::milliseconds IntervaloTentativas{1000};
    std::chrono::milliseconds TimeOut{30'000};

    QString QuebradeLinha;
    bool Visualizar = false; ///< Show each answer's log text to the user.
    bool Salvar = false;     ///< Keep the SOAP envelopes too.

    QString ProxyHost, ProxyPort, ProxyUser, ProxyPass;
    /// Authorities trusted besides the system's; by default "autoridades.pem" in the certificates' folder.
    QString ArquivoCA;

    int UFCodigo() const;
    int AmbienteCodigo() const;
    /// What polling goes by: 5 tries in place of fewer than one, and never less than a second apart.
    int TentativasEfetivas() const;
    std::chrono::milliseconds IntervaloEfetivo() const;
};

/// The first of DadosPFX, ArquivoPFX and NumeroSerie that is set chooses the certificate.
struct TCertificadosConf {
    QByteArray DadosPFX;
    QString ArquivoPFX;
    QString NumeroSerie;
    QString Senha;
    QString Pasta;        ///< Where NumeroSerie is looked for; by default "Certificados" in the program's folder.
    QString OndeEscolher; ///< Told after a message that asks for the certificate: where the user chooses it.
    bool VerificarValidade = true;

    bool operator==(const TCertificadosConf&) const = default;
};

/// An empty path stands for its default: use the component's PathSalvar(), PathSchemas() and GetPath().
struct TArquivosConf {
    QString PathSalvar;
    QString PathSchemas;
    QString IniServicos;
    bool Salvar = true;
    bool AdicionarLiteral = false;
    bool SepararPorCNPJ = false;
    bool SepararPorModelo = false;
    bool SepararPorMes = false;
};

/// A family of documents names its own, larger, general and file groups.
template <class GeralDaFamilia = TGeralConf, class ArquivosDaFamilia = TArquivosConf>
struct TConfiguracoes {
    GeralDaFamilia Geral;
    TWebServicesConf WebServices;
    TCertificadosConf Certificados;
    ArquivosDaFamilia Arquivos;
};

/// The part of any family's settings that the core knows.
struct ConfiguracoesComuns {
    TGeralConf& Geral;
    TWebServicesConf& WebServices;
    TCertificadosConf& Certificados;
    TArquivosConf& Arquivos;

    /// What a generator must be given to write by these settings.
    TGeradorOpcoes OpcoesDoGerador() const;
};

} // namespace velvora::dfe
