/*
 * Decides whether an NCM code is acceptable and loads the local table that this decision rests on.
 * While the table is empty, a code is judged by its form alone; after a load it must be found
 * together with its exception. The load reads and checks the file before it opens the transaction,
 * then writes the rows and commits once at the end. The web query is independent of the table.
 */
#include "commercial/cadastros/consultas/tabela_ncm.h"

#include "base/numeros.h"
#include "base/texto.h"
#include "commercial/cadastros/consultas/servicos_web.h"
#include "data/schema/schema.h"
#include "data/transaction.h"
#include "dfe/ibpt/ibptax.h"
#include "dfe/ibpt/ncms.h"
#include "shell/contexto.h"

#include <set>

namespace velvora {

namespace {

constexpr int digitosDoNcm = 8;
constexpr int maiorDescricao = 512;
// These serve the error messages alone, to point at the place in the file.
constexpr int colunaDoCodigo = 1, colunaDaExcecao = 2;

/// As the table's reader names the place of what it refuses.
Erro ErroNaColuna(const TVEVaIBPTaxRegistro& item, int coluna, const QString& motivo)
{
    // The reason is joined on after the places are filled, so a "%" in text quoted from the file
    // is not taken for a place.
    return Erro(QString("A tabela NCM não foi importada.\nLinha %1, coluna %2: ").arg(item.Linha).arg(coluna) + motivo);
}

// A blank exception is stored as 0, the number that NcmAceito must then be given for the plain
// code.
qint64 Excecao(const TVEVaIBPTaxRegistro& item)
{
    const QString excecao = item.Excecao.trimmed();
    if (excecao.isEmpty())
        return 0;
    const std::optional<qint64> numero = LerInteiro(excecao);
    if (!numero)
        throw ErroNaColuna(item, colunaDaExcecao, QString(R"(a exceção "%1" não é um número inteiro.)").arg(excecao));
    return *numero;
}

std::vector<TVEVaIBPTaxRegistro> LeTabela(const Contexto& ctx, const QString& arquivo)
{
    const ServicosWeb servicos(ctx.instalacao);
    TVEVaIBPTax tabela;
    tabela.URLServico = servicos.urlIbpt;
    tabela.URLDownload = servicos.urlTabelaIbpt;
    tabela.Conexao = servicos.conexao;
    // Throwing here leaves AbrirTabela at the first bad line, before anything is written. Errors
    // on blank lines are ignored.
    tabela.OnErroImportacao = [](const QString& linha, const QString& mensagem) {
        if (!linha.trimmed().isEmpty())
            throw Erro("A tabela NCM não foi importada.\n" + mensagem);
    };
    if (!tabela.AbrirTabela(arquivo))
        throw Erro("A tabela NCM não foi importada: o arquivo não traz nenhum código.");
    return tabela.Itens();
}

} // namespace

bool TabelaNcmVazia(const Contexto& ctx)
{
    // One row is enough to answer, so the table is not counted.
    return !ctx.db.Exists("select first 1 codigo from ncm");
}

bool NcmAceito(const Contexto& ctx, const QString& codigo, int excecao)
{
    // The exception plays no part here, as there is nothing to compare it with.
    if (TabelaNcmVazia(ctx))
        return codigo.size() == digitosDoNcm && SoDigitos(codigo);
    return ctx.db.Exists("select codigo from ncm where codigo = :codigo and excecao = :excecao",
                         {{"codigo", codigo}, {"excecao", excecao}});
}

bool NcmConstaNaReceita(const Contexto& ctx, const QString& codigo)
{
    const ServicosWeb servicos(ctx.instalacao);
    TVEVaNCMs lista;
    lista.UrlConsulta = servicos.urlNcm;
    lista.Conexao = servicos.conexao;
    return lista.Validar(codigo);
}

void ImportaDadosTabelaNCM(const Contexto& ctx, const QString& arquivo, const Progresso& progresso)
{
    // A filled table is left untouched and no error is raised; to load a newer file, the table
    // must be emptied first.
    if (!TabelaNcmVazia(ctx))
        return;
    const std::vector<TVEVaIBPTaxRegistro> itens = LeTabela(ctx, arquivo);

    // The limit comes from the schema, so it follows the column if that is widened.
    const int maiorCodigo = schema::FindTable("NCM")->FindColumn("CODIGO")->size;
    Transaction transacao(ctx.db);
    std::set<std::pair<QString, qint64>> gravados;
    for (const TVEVaIBPTaxRegistro& item : itens) {
        const QString codigo = item.NCM.trimmed();
        // A long code is refused and not cut, since a cut one could pass for another code.
        // Descriptions, in contrast, are cut to 512 characters.
        if (codigo.size() > maiorCodigo)
            throw ErroNaColuna(item, colunaDoCodigo,
                               QString(R"(o código "%1" tem %2 caracteres; a tabela aceita até %3.)")
                                   .arg(codigo)
                                   .arg(codigo.size())
                                   .arg(maiorCodigo));
        // Read before the test for repeats, so a bad exception stops the import even in a row that
        // would be skipped. The same code with exceptions 0 and 1 gives two rows.
        const qint64 excecao = Excecao(item);
        // The file may repeat a code; as in a search of the file, its first row counts.
        if (!gravados.emplace(codigo, excecao).second)
            continue;
        ctx.db.Insert("ncm", {{"CODIGO", codigo},
                              {"EXCECAO", excecao},
                              {"TABELA", item.Tabela},
                              {"ALIQ_NACIONAL", item.FederalNacional},
                              {"ALIQ_IMPORTACAO", item.FederalImportado},
                              {"ALIQ_ESTADUAL", item.Estadual},
                              {"ALIQ_MUNICIPAL", item.Municipal},
                              {"DESCRICAO", item.Descricao.left(maiorDescricao)}});
        // Skipped repeats are not counted as written: 10 rows with 2 repeats end at 8 of 10.
        progresso("Gravando os códigos", std::ssize(gravados), std::ssize(itens));
    }
    // An exception from any row above leaves before this point, with nothing committed.
    transacao.Commit();
}

} // namespace velvora
