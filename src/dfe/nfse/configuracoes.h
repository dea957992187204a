// The settings of the NFS-e component: the document settings with the city, the provider chosen for it and all
// that the provider's settings file says (addresses, SOAP actions, envelopes, namespaces, schemas), and the NFS-e
// folders. Setting the city loads Cidades.ini and the provider's file; the format is in docs/nfse.md.
#pragma once

#include "dfe/configuracoes.h"
#include "dfe/dfe.h"
#include "dfe/nfse/provedores.h"

namespace velvora::nfse {

struct TConfigGeral {
    QString VersaoSoap;
    QString Prefixo2, Prefixo3, Prefixo4; ///< namespace prefixes with their colon; the RPS elements take Prefixo4
    QString Identificador;                ///< the name of the identifier attribute, as of InfRps
    QString QuebradeLinha;                ///< what stands for ";" in a service's description
    QString RetornoNFSe;                  ///< template of the NFS-e as returned
    QString ProLinkNFSe, HomLinkNFSe;     ///< a note's page at the portal, in production and in test
    QString DadosSenha;                   ///< template of the credentials block
    bool UseCertificateHTTP = false;      ///< the connection itself presents the client certificate
    bool operator==(const TConfigGeral&) const = default;
};

struct TConfigNameSpace {
    QString Producao, Homologacao;
    bool operator==(const TConfigNameSpace&) const = default;
};

/// What must be signed.
struct TConfigAssinar {
    bool RPS = false, Lote = false, URI = false, Recepcionar = false, ConsSit = false, ConsLote = false,
         ConsNFSeRps = false, ConsNFSe = false, Cancelar = false, RpsGerar = false, LoteGerar = false,
         RecSincrono = false, Substituir = false, AbrirSessao = false, FecharSessao = false;
    bool operator==(const TConfigAssinar&) const = default;
};

struct TConfigXML {
    QString Layout; ///< "ABRASFv1", "ABRASFv2" or a provider's own word
    QString VersaoDados, VersaoXML;
    QString NameSpace;                           ///< of the RPS
    bool CabecalhoStr = false, DadosStr = false; ///< the SOAP header and the data travel as escaped text
    bool operator==(const TConfigXML&) const = default;
};

struct TConfigSchemas {
    bool Validar = false;
    QString DefTipos; ///< the shared types
    QString Cabecalho, ServicoEnviar, ServicoConSit, ServicoConLot, ServicoConRps, ServicoConSeqRps, ServicoConNfse,
        ServicoCancelar, ServicoGerar, ServicoEnviarSincrono, ServicoSubstituir, ServicoAbrirSessao,
        ServicoFecharSessao;
    bool operator==(const TConfigSchemas&) const = default;
};

struct TConfigSoapAction {
    QString Recepcionar, ConsSit, ConsLote, ConsNFSeRps, ConsNFSe, Cancelar, Gerar, RecSincrono, Substituir,
        AbrirSessao, FecharSessao;
    bool operator==(const TConfigSoapAction&) const = default;
};

/// The address of each service, in test (Hom) and in production (Pro).
struct TConfigURL {
    QString HomRecepcaoLoteRPS, HomConsultaLoteRPS, HomConsultaNFSeRPS, HomConsultaSitLoteRPS, HomConsultaSeqRPS,
        HomConsultaNFSe, HomCancelaNFSe, HomGerarNFSe, HomRecepcaoSincrono, HomSubstituiNFSe, HomAbrirSessao,
        HomFecharSessao;
    QString ProRecepcaoLoteRPS, ProConsultaLoteRPS, ProConsultaSeqRPS, ProConsultaNFSeRPS, ProConsultaSitLoteRPS,
        ProConsultaNFSe, ProCancelaNFSe, ProGerarNFSe, ProRecepcaoSincrono, ProSubstituiNFSe, ProAbrirSessao,
        ProFecharSessao;
    bool operator==(const TConfigURL&) const = default;
};

/// A service's SOAP envelope, and whether the XML declaration goes before its header or its data, and whether each
/// travels as escaped text.
struct TEnvelopeDoServico {
    QString Envelope;
    bool IncluiEncodingCab = false, IncluiEncodingDados = false, CabecalhoStr = false, DadosStr = false;
    bool operator==(const TEnvelopeDoServico&) const = default;
};

struct TConfigEnvelope {
    QString CabecalhoMsg; ///< the SOAP header's template
    TEnvelopeDoServico Recepcionar, ConsSit, ConsLote, ConsNFSeRps, ConsNFSe, Cancelar, Gerar, RecSincrono, Substituir,
        AbrirSessao, FecharSessao;
    bool operator==(const TConfigEnvelope&) const = default;
};

/// The group of the answer to each service.
struct TConfigGrupoMsgRet {
    QString GrupoMsg, Recepcionar, ConsSit, ConsLote, ConsNFSeRps, ConsNFSe, Cancelar, Gerar, RecSincrono, Substituir,
        AbrirSessao, FecharSessao;
    bool operator==(const TConfigGrupoMsgRet&) const = default;
};

/// All that a provider's settings file gives.
struct TConfigProvedor {
    TConfigGeral ConfigGeral;
    TConfigNameSpace ConfigNameSpace;
    TConfigAssinar ConfigAssinar;
    TConfigXML ConfigXML;
    TConfigSchemas ConfigSchemas;
    TConfigSoapAction ConfigSoapAction;
    TConfigURL ConfigURL;
    TConfigEnvelope ConfigEnvelope;
    TConfigGrupoMsgRet ConfigGrupoMsgRet;
    bool operator==(const TConfigProvedor&) const = default;
};

/// The city as Cidades.ini names it.
struct TMunicipioNFSe {
    TnfseProvedor Provedor = proNenhum;
    QString xProvedor; ///< as Cidades.ini writes it, which also names the provider's file
    QString xMunicipio, xUF;
    QString xNomeURL_H, xNomeURL_P; ///< the words that stand for %NomeURL_H% and %NomeURL_P% in the addresses
    bool operator==(const TMunicipioNFSe&) const = default;
};

/// The issuer at the city's portal.
struct TEmitenteConfNFSe {
    QString CNPJ, InscMun, RazSocial, WebUser, WebSenha, WebFraseSecr, WebChaveAcesso;
    /// The special regime of the ISSQN that the shop chose, which its notes declare; none unless it chose one.
    TnfseRegimeEspecialTributacao RegimeEspecialTributacao = retNenhum;
};

class TGeralConfNFSe : public dfe::TGeralConf, public TConfigProvedor {
public:
    QString SenhaWeb, UserWeb; ///< at the city's portal
    QString CNPJPrefeitura;
    bool ConsultaLoteAposEnvio = false;
    /// The folders of Cidades.ini and of the providers' files; empty for the program's folder.
    QString PathIniCidades, PathIniProvedor;
    QString PastaDoPrograma; ///< empty for that of the running program
    TEmitenteConfNFSe Emitente;

    int CodigoMunicipio() const { return codigoMunicipio_; }
    /// Loads the city unless the code is 0. The code stays set when the load throws.
    void SetCodigoMunicipio(int codigo);
    /// Loads the city of CodigoMunicipio and its provider. Throws Erro when Cidades.ini or the provider's file is
    /// missing or the city names no known provider; the city's names then are the new ones and the provider's
    /// records are emptied, so that nothing goes to the previous city's provider. A file that cannot be read
    /// leaves everything as it was.
    void SetConfigMunicipio();

    const TMunicipioNFSe& Municipio() const { return municipio_; }
    TnfseProvedor Provedor() const { return municipio_.Provedor; }

private:
    QString PastaPadrao() const;

    int codigoMunicipio_ = 0;
    TMunicipioNFSe municipio_;
};

/// The provider that Cidades.ini in `pastaIniCidades` (empty for the program's folder) names for the city of
/// that section; proNenhum when the city or its provider is unknown. Throws Erro when the file is missing.
TnfseProvedor ProvedorDaCidade(const QString& pastaIniCidades, const QString& cidade);

struct TArquivosConfNFSe : dfe::TArquivosConf {
    bool EmissaoPathNFSe = false;             ///< a note's month folder goes by its emission date, not today's
    bool SalvarApenasNFSeProcessadas = false; ///< keep processed notes only, not the signed RPS
    QString PathGer, PathRPS, PathNFSe, PathCan;
    bool NomeLongoNFSe = false;  ///< name the note files with GerarNomeLongoNFSe instead of number and series
    bool TabServicosExt = false; ///< the service descriptions come from TabServicos.txt
};

struct TConfiguracoesNFSe : dfe::TConfiguracoes<TGeralConfNFSe, TArquivosConfNFSe> {
    TConfiguracoesNFSe() { WebServices.ResourceName = "VEVaNFSeServicos"; }
};

/// What the NFS-e component derives from.
using TVEVaDFeNFSe = dfe::TVEVaDFeCom<TConfiguracoesNFSe>;

/// The component's folders for general files, RPS and receipts, notes and cancellations, by the Arquivos
/// switches: under the configured folder or PathSalvar, for the CNPJ, the model and the month of `data` (today
/// when it is invalid), created when missing.
QString GetPathGer(TVEVaDFeNFSe& componente, const QString& CNPJ = {}, QDate data = {});
QString GetPathRPS(TVEVaDFeNFSe& componente, const QString& CNPJ = {}, QDate data = {});
QString GetPathNFSe(TVEVaDFeNFSe& componente, const QString& CNPJ = {}, QDate data = {});
QString GetPathCan(TVEVaDFeNFSe& componente, const QString& CNPJ = {}, QDate data = {});

} // namespace velvora::nfse
