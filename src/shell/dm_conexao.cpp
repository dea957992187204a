#include "shell/dm_conexao.h"

#include "base/ini.h"
#include "data/create_database.h"

#include <QFile>

namespace velvora {

namespace {

constexpr char arquivoConfig[] = "config.ini";
constexpr char secao[] = "DADOS";
constexpr char bancoPadrao[] = "Dados/DADOS.GDB";
constexpr char bancoAntigoPadrao[] = "Dados/BASE.GDB";
constexpr char usuarioPadrao[] = "SYSDBA";

void GravaConfigPadrao(const Instalacao& instalacao)
{
    Ini ini;
    ini.Escrever(secao, "PATH", instalacao.Caminho(bancoPadrao));
    ini.Escrever(secao, "PATHV15", instalacao.Caminho(bancoAntigoPadrao));
    ini.Escrever(secao, "USUARIO", usuarioPadrao);
    ini.Escrever(secao, "SENHA", instalacao.Padrao(secao, "SENHA"));
    ini.Gravar(instalacao.Caminho(arquivoConfig), Acesso::SomenteDono);
}

ConnectionSettings LeConfig(const Instalacao& instalacao, const QString& chaveDoBanco, const QString& padrao)
{
    const Ini ini = Ini::Carregar(instalacao.Caminho(arquivoConfig));
    const std::optional<QString> senha = ini.Procurar(secao, "SENHA");
    ConnectionSettings banco{ini.Ler(secao, chaveDoBanco, padrao), ini.Ler(secao, "USUARIO", usuarioPadrao),
                             senha ? *senha : instalacao.Padrao(secao, "SENHA")};
    if (!banco.IsRemote())
        banco.path = instalacao.Caminho(banco.path);
    return banco;
}

ConnectionSettings PreparaBanco(const Instalacao& instalacao)
{
    if (!QFile::exists(instalacao.Caminho(arquivoConfig)))
        GravaConfigPadrao(instalacao);

    ConnectionSettings banco = LeConfig(instalacao, "PATH", bancoPadrao);
    if (banco.path == instalacao.Caminho(bancoPadrao) && !QFile::exists(banco.path))
        CreateDatabase(banco);
    return banco;
}

} // namespace

TDmConexao::TDmConexao(const Instalacao& instalacao) : ConexaoDBX(PreparaBanco(instalacao)) {}

Connection ConectaBancoTRUVEM(const Instalacao& instalacao)
{
    return Connection(LeConfig(instalacao, "PATHV15", bancoAntigoPadrao));
}

} // namespace velvora
