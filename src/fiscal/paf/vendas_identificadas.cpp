/*
 * Totals a month's uncancelled coupons by buyer and writes them between the opening data of
 * company, developer and program and a closing record. The records are built in the order Z1, Z2,
 * Z3, Z4, Z9 and saved together at the end. The Z4 step returns how many buyers it found, and Z9
 * closes with that number.
 */
#include "fiscal/paf/vendas_identificadas.h"

#include "base/exige.h"
#include "base/periodo.h"
#include "base/texto.h"
#include "data/connection.h"
#include "fiscal/empresa/empresa_do_arquivo.h"
#include "fiscal/paf/arquivo_paf.h"
#include "shell/contexto.h"

namespace velvora::fiscal {
namespace {

void CriaRegistroZ1(ArquivoPaf& arquivo, const Row& empresa)
{
    arquivo.Novo("Z1")
        .Digitos(empresa["CNPJ_CPF"], 14)
        .Documento(empresa["INSCRICAO_RG"])
        .Documento(empresa["INSC_MUNIC"])
        .Texto(empresa["RAZAO_SOCIAL"], 50);
}

// Z2 and Z9 begin alike.
RegistroPaf& DoDesenvolvedor(ArquivoPaf& arquivo, const char* tipo, const Row& tecnicos)
{
    // An INSCEST without any digit, such as ISENTO, is written as an empty value.
    const bool inscrito = !SomenteNumeros(tecnicos["INSCEST"].Text()).isEmpty();
    return arquivo.Novo(tipo).Digitos(tecnicos["CNPJ"], 14).Numero(inscrito ? tecnicos["INSCEST"] : Value(), 14);
}

// Answers how many were written.
int CriaRegistroZ4(ArquivoPaf& arquivo, const Contexto& ctx, Periodo mes, const QString& comprador)
{
    // Null and empty buyers fall into one group. The end is exclusive: March runs from 1 March to
    // before 1 April, so a time on 31 March still counts.
    Sql sql("select coalesce(cnpjcpf, '') cnpjcpf, sum(valor_total) total from pedido where data_entrega >= :inicio "
            "and data_entrega < :depois and cancelado = 'N' and coo > 0 and idempresa = :empresa",
            {{"inicio", mes.inicio}, {"depois", mes.fim.addDays(1)}, {"empresa", ctx.IdEmpresaAtual}});
    if (!comprador.isEmpty())
        sql.Add("and cnpjcpf = :comprador", {{"comprador", comprador}});

    // Taken once, so that every Z4 bears the same moment.
    const QDateTime agora = ctx.relogio.Agora();
    const Query totais = ctx.db.Select(sql.Add("group by 1 order by 1"));
    for (const Row& total : totais) {
        arquivo.Novo("Z4")
            .Digitos(total["CNPJCPF"], 14)
            .Quantia(total["TOTAL"], 14)
            .Data(mes.inicio)
            .Data(mes.fim)
            .Data(agora)
            .Hora(agora);
    }
    return totais.ContaRegistros();
}

} // namespace

void VendasIdentificadas(const Contexto& ctx, const QString& caminho, const QString& cnpjCpf, int mes, int ano)
{
    const QDate inicio(ano, mes, 1);
    // A month of 0 or 13 makes the date invalid, and this stops before the database is read.
    Exige(inicio.isValid(), "Informe o mês e o ano.");
    const Row tecnicos = ctx.db.SelectRow("select * from dados_tecnicos order by id");

    ArquivoPaf arquivo;
    CriaRegistroZ1(arquivo, EmpresaDoArquivo(ctx.db, ctx.IdEmpresaAtual, "do PAF-ECF"));
    DoDesenvolvedor(arquivo, "Z2", tecnicos).Numero(tecnicos["INSCMUN"], 14).Texto(tecnicos["EMPRESA"], 50);
    arquivo.Novo("Z3")
        .Texto(tecnicos["NR_LAUDO_TECNICO"], 10)
        .Texto(tecnicos["DENOMINACAO"], 50)
        .Texto(tecnicos["VERSAO"], 10);
    // Must run before Z9 is written, both for the order of the records and for the count.
    const int compradores = CriaRegistroZ4(arquivo, ctx, {inicio, UltimoDiaMes(inicio)}, SomenteNumeros(cnpjCpf));
    DoDesenvolvedor(arquivo, "Z9", tecnicos).Numero(compradores, 6);
    arquivo.Grava(caminho);
}

} // namespace velvora::fiscal
