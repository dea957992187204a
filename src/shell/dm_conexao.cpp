#include "shell/dm_conexao.h"

#include "base/ini.h"
#include "data/create_database.h"
#include "data/firebird/file_names.h"
#include "data/firebird/lock_folder.h"
#include "data/schema_upgrade.h"

#include <QFile>
#include <QFileInfo>

namespace velvora {

namespace {

constexpr char arquivoConfig[] = "config.ini";
constexpr char secao[] = "DADOS";
constexpr char bancoPadrao[] = "Dados/DADOS.GDB";
constexpr char bancoAntigoPadrao[] = "Dados/BASE.GDB";
constexpr char usuarioPadrao[] = "SYSDBA";

// The databases are named relative to the installation's folder, so that a copy of the folder works on its own copy
// of them and never on the original's. A path written in full, as older settings have it, is read as it stands.
void GravaConfigPadrao(const Instalacao& instalacao)
{
    Ini ini;
    ini.Escrever(secao, "PATH", bancoPadrao);
    ini.Escrever(secao, "PATHV15", bancoAntigoPadrao);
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

/// A shop whose settings lost their way to the database must not go on, unawares, in a new and empty one.
void ExigeBancoIndicado(const Instalacao& instalacao, const ConnectionSettings& banco)
{
    const QString arquivo = instalacao.Caminho(arquivoConfig);
    const std::optional<int> linha = Ini::Carregar(arquivo).NumeroDaLinha(secao, "PATH");
    if (!linha)
        throw Erro(QString("O arquivo %1 não indica o banco de dados: falta a linha PATH= na seção [%2].")
                       .arg(arquivo, secao));
    if (!banco.IsRemote() && !QFileInfo(banco.path).isFile())
        throw Erro(QString("O banco de dados \"%1\", indicado em %2 na linha %3, não foi encontrado.")
                       .arg(banco.path, arquivo)
                       .arg(*linha));
}

ConnectionSettings PreparaBanco(const Instalacao& instalacao)
{
    if (QFile::exists(instalacao.Caminho(arquivoConfig))) {
        ConnectionSettings banco = LeConfig(instalacao, "PATH", {});
        ExigeBancoIndicado(instalacao, banco);
        return banco;
    }
    // The first start. The database comes before the settings, so that settings never name one that was not made.
    ConnectionSettings banco{instalacao.Caminho(bancoPadrao), usuarioPadrao, instalacao.Padrao(secao, "SENHA")};
    if (!QFile::exists(banco.path))
        CreateDatabase(banco);
    else
        RemoveAbandonedCreations(QFileInfo(banco.path).absolutePath());
    GravaConfigPadrao(instalacao);
    return banco;
}

} // namespace

TDmConexao::TDmConexao(const Instalacao& instalacao)
{
    Abre(instalacao);
}

void TDmConexao::PreparaMotor(const Instalacao& instalacao)
{
    firebird::UseUtf8FileNames();
    QString banco = instalacao.Caminho(bancoPadrao);
    if (QFile::exists(instalacao.Caminho(arquivoConfig))) {
        try {
            const ConnectionSettings configurado = LeConfig(instalacao, "PATH", {});
            if (configurado.IsRemote())
                return;
            banco = configurado.path;
        } catch (const Erro&) {
            return;
        }
    }
    firebird::UsePrivateLockFolder(banco);
}

void TDmConexao::Abre(const Instalacao& instalacao)
{
    ConexaoDBX.Open(PreparaBanco(instalacao));
    try {
        const SchemaUpgrade feita = UpgradeSchema(ConexaoDBX, &atualizacao);
        avisos = feita.leftOut;
        if (!feita.rebuilt.isEmpty())
            avisos.prepend(feita.rebuilt);
    } catch (const NotOurDatabase& erro) {
        ConexaoDBX.Close();
        const QString arquivo = instalacao.Caminho(arquivoConfig);
        const std::optional<int> linha = Ini::Carregar(arquivo).NumeroDaLinha(secao, "PATH");
        throw Erro(QString("%1 Verifique se a linha PATH= de %2 (linha %3) indica o banco de dados da loja.")
                       .arg(MensagemDe(erro), arquivo)
                       .arg(linha.value_or(0)));
    }
}

Connection ConectaBancoTRUVEM(const Instalacao& instalacao)
{
    return Connection(LeConfig(instalacao, "PATHV15", bancoAntigoPadrao));
}

} // namespace velvora
