// The settings of the service invoice, section by section and key by key as "Config_NFSe.ini" holds them.
#pragma once

#include <QString>

namespace velvora {

struct Contexto;

inline constexpr auto arquivoDaNFSe = "Config_NFSe.ini";

struct AjustesNFSe {
    struct {
        QString CNPJ, IM, RazaoSocial, Fantasia, Fone;
        QString CEP, Logradouro, Numero, Complemento, Bairro, CodCidade, Cidade, UF;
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

    struct {
        QString Host, Port, User, Pass, Assunto;
        bool SSL = false;
        bool TLS = false;
        QString Remetente;
    } Email;
};

/// Tells the user when there is no file, and gives the defaults.
AjustesNFSe LerConfiguracaoNFSe(Contexto& ctx);
/// Readable by its owner only, since it holds passwords.
void GravaConfigNFSe(const Contexto& ctx, const AjustesNFSe& ajustes);

} // namespace velvora
