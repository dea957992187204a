// The settings of the service invoice, section by section and key by key as "Config_NFSe.ini" holds them.
#pragma once

#include <QString>

namespace velvora {

namespace net {
class TVEVaMail;
}
namespace nfse {
class TVEVaNFSe;
}

struct Contexto;

inline constexpr auto arquivoDaNFSe = "Config_NFSe.ini";

struct AjustesNFSe {
    struct {
        QString CNPJ, IM, RazaoSocial, Fantasia, Fone;
        QString CEP, Logradouro, Numero, Complemento, Bairro, CodCidade, Cidade, UF;
        int RegimeEspecial = 0; ///< the code of the special regime of the ISSQN; 0 for none
    } Emitente;

    struct {
        QString Caminho, Senha, NumSerie;
    } Certificado;

    struct {
        QString Schemas, LogoMarca, PrestLogo;
        bool Salvar = true;
        QString PathSalvar, Prefeitura, PathINI;
    } Geral;

    struct {
        int Ambiente = 0; ///< 0 is production and 1 the test environment.
        bool Visualizar = false;
        QString SenhaWeb, UserWeb;
        bool SalvarSoap = false;
    } WebService;

    struct {
        QString Host, Porta, User, Pass;
    } Proxy;

    struct DadosDoEmail {
        QString Host, Port, User, Pass, Assunto;
        bool SSL = false;
        bool TLS = false;
        QString Remetente;
    } Email;
};

/// Tells the user when there is no file, and gives the defaults.
AjustesNFSe LerConfiguracaoNFSe(Contexto& ctx);
/// Sets the component, its DANFSe and, when the file names a whole SMTP account, `mail` as its mail. The
/// certificate is the PKCS#12 file of the settings, with their password, or else the one of their serial number.
void ConfiguraComponenteNFSe(nfse::TVEVaNFSe& nfse, const AjustesNFSe& ajustes, const Contexto& ctx,
                             net::TVEVaMail& mail);

/// Readable by its owner only, since it holds passwords.
void GravaConfigNFSe(const Contexto& ctx, const AjustesNFSe& ajustes);

} // namespace velvora
