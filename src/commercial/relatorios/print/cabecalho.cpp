/*
 * Composes the heading that the listings share and the column for amounts. The company row in the
 * configuration becomes a block of text, and the clock gives the time of issue on each call. The
 * overload with a period only builds a subtitle and hands over to the plain one, so a change to
 * the heading belongs there.
 */
#include "commercial/relatorios/print/cabecalho.h"

#include "base/documentos/formatar.h"
#include "base/juntar.h"
#include "shell/contexto.h"

namespace velvora {

namespace {

QString Identificacao(const Row& empresa)
{
    // Trimmed, so that a column holding only blanks counts as empty in the test below and
    // "CNPJ/CPF: " is not printed without a number.
    const auto texto = [&](const char* coluna) { return empresa[coluna].Text().trimmed(); };
    const QString documento = texto("CNPJ_CPF").isEmpty() ? "" : "CNPJ/CPF: " + FormatarCNPJouCPF(texto("CNPJ_CPF"));
    // Street and number are joined first, then city and state, then both halves: "Rua A", "10",
    // "Santos" and "SP" give "Rua A, 10 - Santos/SP".
    const QString endereco = Juntar(
        {Juntar({texto("ENDERECO"), texto("NUMERO")}, ", "), Juntar({texto("CIDADE"), texto("UF")}, "/")}, " - ");
    return Juntar({texto("RAZAO_SOCIAL"), documento, endereco}, "\n");
}

} // namespace

report::Heading Cabecalho(const Contexto& ctx, const QString& titulo, const QString& subtitulo)
{
    return {titulo, Identificacao(ctx.config.empresa), subtitulo, ctx.relogio.Agora()};
}

report::Heading Cabecalho(const Contexto& ctx, const QString& titulo, const Periodo& periodo, const QString& filtros)
{
    return Cabecalho(ctx, titulo, Juntar({report::Period(periodo.inicio, periodo.fim), filtros}, " - "));
}

report::Column ColunaDeValor(const Contexto& ctx, const QString& titulo)
{
    // The mask is read from the context when the column is made, so a later change of it affects
    // only columns made afterwards.
    return report::Column::Number(titulo, ctx.paf.gMascaraDec());
}

} // namespace velvora
