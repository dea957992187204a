/*
 * Builds the fuelling file in memory as fixed-width records and saves it in one go. Encerrantes
 * reads the company and the period's fuellings, turns each row into a C2 through RegistroC2, then
 * adds the C9 that counts them and the C1 that opens the file. Registro gives the three kinds of
 * record the same start, the type and the company's CNPJ.
 */
#include "fiscal/relatorios/encerrantes.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/texto.h"
#include "fiscal/empresa/empresa_do_arquivo.h"
#include "shell/contexto.h"
#include "shell/rotinas/posto.h"
#include "sped/linha_fixa.h"

namespace velvora::fiscal {
namespace {

constexpr int casasDaQuantidade = 3;

// The joins are inner, so a fuelling whose nozzle number has no registered nozzle, tank and pump
// is left out.
constexpr char sqlAbastecimentos[] = "select a.*, t.tanque_numero, bo.bomba_numero from abastecimentos a "
                                     "join bicos_abastec bi on bi.bico_concentrador = a.num_bico "
                                     "join tanques_abastec t on t.id = bi.id_tanque "
                                     "join bombas_abastec bo on bo.id = bi.id_bomba "
                                     "where a.data >= :inicio and a.data < :depois order by a.id";

constexpr char fimDeLinha[] = "\r\n";

QString Momento(const Value& data, const Value& hora)
{
    return FormatarData(data.Moment().date, u"yyyymmdd") + hora.Moment().time.toString("hhmmss");
}

sped::LinhaFixa Registro(QStringView tipo, const Row& empresa)
{
    return sped::LinhaFixa().ComoEsta(tipo).Zeros(SomenteNumeros(empresa["CNPJ_CPF"].Text()), 14);
}

QByteArray RegistroC2(const Row& empresa, const Row& abastecimento)
{
    const auto texto = [&](const char* coluna) { return abastecimento[coluna].Text(); };
    const auto status = abastecimento["STATUS_ABASTEC"].As<StatusAbastecimento>();
    const double encerrante = abastecimento["ENCERRANTE"].Float();
    const double litros = abastecimento["LITROS"].Float();
    // The opening totalizer is worked out from the closing one: 1000,250 less 25,500 litres gives
    // 974,750. The note's number goes out just for EmitidoNF; the other statuses carry "0".
    return Registro(u"C2", empresa)
        .Texto(texto("IDPRODUTO"), 15)
        .Texto(texto("TANQUE_NUMERO"), 3)
        .Texto(texto("BOMBA_NUMERO"), 3)
        .Texto(texto("NUM_BICO"), 3)
        .Texto(texto("DESCRICAO").left(19), 20)
        .ComoEsta(Momento(abastecimento["DATA"], abastecimento["HORA"]))
        .Numero(encerrante - litros, 15, casasDaQuantidade)
        .Numero(encerrante, 15, casasDaQuantidade)
        .Texto(TextoDoStatus(status), 10)
        .Texto(texto("NUMSERIEECF"), 10)
        .ComoEsta(Momento(abastecimento["DATA_EMISSAO"], abastecimento["HORA_EMISSAO"]))
        .Texto(texto("COO_CUPOM"), 6)
        .Texto(status == StatusAbastecimento::EmitidoNF ? texto("NOTAFISCAL_NUM") : "0", 6)
        .Numero(litros, 10, casasDaQuantidade)
        .Bytes();
}

} // namespace

bool Encerrantes(const Contexto& ctx, Periodo periodo, const QString& arquivo)
{
    const Row empresa = EmpresaDoArquivo(ctx.db, ctx.IdEmpresaAtual, "de encerrantes");
    const QString inscricao = SomenteNumeros(empresa["INSCRICAO_RG"].Text());
    const QString razaoSocial = empresa["RAZAO_SOCIAL"].Text().trimmed();

    QByteArrayList linhas;
    // The upper bound is the day after the period's end and is exclusive, so a fuelling late on
    // the last day still counts.
    for (const Row& abastecimento :
         ctx.db.Select(sqlAbastecimentos, {{"inicio", periodo.inicio}, {"depois", periodo.fim.addDays(1)}}))
        linhas << RegistroC2(empresa, abastecimento);
    if (linhas.isEmpty())
        return false;

    // The count is taken while the list holds just the C2 lines, so the C1 has to be put in
    // afterwards: three fuellings give 3 in the C9 and five lines in the file.
    linhas << Registro(u"C9", empresa).Texto(inscricao, 14).Numero(linhas.size(), 6).Bytes();
    linhas.prepend(Registro(u"C1", empresa).Texto(inscricao, 14).Brancos(14).Texto(razaoSocial, 50).Bytes());
    GravarArquivo(arquivo, linhas.join(fimDeLinha) + fimDeLinha);
    return true;
}

} // namespace velvora::fiscal
