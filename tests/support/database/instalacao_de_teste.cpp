/*
 * Prepares the folder, database and context that a test runs in, and talks to isql-fb beside them.
 * Instalar has to put the database in place while instalacao is being made, because conexao and
 * ctx are declared after it and built from it. CriarEmpresa then inserts the rows and stores the
 * new id in ctx, by which Configurar finds both rows and reloads ctx.config.
 */
#include "support/database/instalacao_de_teste.h"

#include "base/arquivos.h"

#include <QCoreApplication>

namespace velvora {

void PrintTo(const Value& valor, std::ostream* saida)
{
    *saida << (valor.IsNull() ? "null" : '<' + valor.Text() + '>').toStdString();
}

} // namespace velvora

namespace velvora::test {

InstalacaoDeTeste::InstalacaoDeTeste(const OrigemDoBanco& origem) : instalacao{Instalar(pasta, origem)} {}

QString InstalacaoDeTeste::Instalar(const PastaTemporaria& pasta, const OrigemDoBanco& origem)
{
    const QString banco = CriarPasta(pasta.Caminho("Dados")) + "/DADOS.GDB";
    if (origem) {
        origem(banco);
        return pasta.Caminho();
    }
    const QString modelo = QCoreApplication::applicationDirPath() + "/template.fdb";
    // QFile::copy does not overwrite, so a file already at this path also ends in the error.
    if (!QFile::copy(modelo, banco))
        throw Erro("Could not copy " + modelo);
    return pasta.Caminho();
}

int InstalacaoDeTeste::CriarEmpresa(const Params& empresa, const Params& config)
{
    const Params padrao{
        {"RAZAO_SOCIAL", "COMÉRCIO MODELO LTDA"},
        {"FANTASIA", "LOJA MODELO"},
        {"CNPJ_CPF", "11222333000181"},
        {"INSCRICAO_RG", "110042490114"},
        {"ENDERECO", "RUA DAS FLORES"},
        {"NUMERO", "100"},
        {"BAIRRO", "CENTRO"},
        {"CIDADE", "SÃO PAULO"},
        {"UF", "SP"},
        {"CEP", "01001000"},
        {"COD_MUNICIPIO", "3550308"},
        {"TELEFONE", "1133334444"},
        {"PERFIL_PAFECF", "N"},
        // A company under the normal regime, as most tests' taxes assume; a Simples company says so.
        {"CRT", 2},
    };
    // The defaults go in whole and the caller's columns replace them by an update, so a column
    // given in both is not inserted twice.
    const int id = ctx.IdEmpresaAtual = db.Insert("empresa", padrao);
    if (!empresa.empty())
        db.Update("empresa", {{"ID", id}}, empresa);
    db.Insert("config", {{"ID_EMPRESA", id}, {"NUMPED_SEQ", "S"}});
    Configurar(config);
    return id;
}

void InstalacaoDeTeste::Configurar(const Params& config)
{
    if (!config.empty())
        db.Update("config", {{"ID_EMPRESA", ctx.IdEmpresaAtual}}, config);
    // Read again even when config is empty, since CriarEmpresa relies on this call to fill
    // ctx.config.
    const Params atual{{"id", ctx.IdEmpresaAtual}};
    ctx.config = {db.SelectRow("select * from empresa where id = :id", atual),
                  db.SelectRow("select * from config where id_empresa = :id", atual)};
}

QString InstalacaoDeTeste::Isql(const QString& comandos)
{
    db.Close();
    const QString saida = test::Isql(db.Settings().path, comandos);
    db.Open();
    return saida;
}

QString Isql(const QString& banco, const QString& comandos)
{
    QStringList argumentos{"-q", "-b", "-ch", "UTF8", "-user", "SYSDBA"};
    if (!banco.isEmpty())
        argumentos << banco;
    const Execucao isql = Executar("isql-fb", argumentos, ("set list on;\n" + comandos + "\ncommit;\n").toUtf8());
    // EXPECT_EQ does not stop the function, so the output is still returned after a failed script.
    EXPECT_EQ(isql.codigo, 0) << isql.erros.toStdString();

    QStringList linhas;
    // isql-fb pads its columns, and simplified() brings each run of blanks down to one.
    for (const QByteArray& linha : isql.saida.split('\n'))
        linhas << QString::fromUtf8(linha).simplified();
    linhas.removeAll(QString());
    return linhas.join('\n');
}

} // namespace velvora::test
