/*
 * Writes two text files: composite products with the stock of their components, and the fuellings
 * of a period with their meter readings. Both functions collect their lines in a list and pass
 * them to GravaLinhas, which encodes and saves them in one go. The first separates fields with
 * bars; the second gives them fixed widths and frames the C2 lines with a header C1 and a trailer
 * C9.
 */
#include "fiscal/relatorios/arquivos.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "shell/rotinas/posto.h"

namespace velvora::fiscal {
namespace {

constexpr int casasDaQuantidade = 3;

// "exists" lists each composite once, however many components it has.
constexpr char sqlCompostos[] = "select id, descricao, unidade from produtos p "
                                "where exists (select 1 from produto_composto c where c.id = p.id) order by id";

// The inner join with `estoque` leaves out a component that has no stock row in the current
// company.
constexpr char sqlComponentes[] = "select c.id_produto, c.descricao, c.unidade, c.quantidade, e.quantidade estoque "
                                  "from produto_composto c join estoque e on e.idproduto = c.id_produto "
                                  "where c.id = :id and e.idempresa = :empresa order by c.id_produto";

// These are inner joins: a fuelling whose nozzle has no tank or pump is not listed.
constexpr char sqlAbastecimentos[] = "select a.*, t.tanque_numero, bo.bomba_numero from abastecimentos a "
                                     "join bicos_abastec bi on bi.bico_concentrador = a.num_bico "
                                     "join tanques_abastec t on t.id = bi.id_tanque "
                                     "join bombas_abastec bo on bo.id = bi.id_bomba "
                                     "where a.data >= :inicio and a.data < :depois order by a.id";

void GravaLinhas(const QString& arquivo, const QStringList& linhas)
{
    QByteArray conteudo;
    // Control characters become spaces first, so a line break inside a description cannot split a
    // record in two.
    for (const QString& linha : linhas)
        conteudo += Codificar(ControlesParaEspacos(linha)) + "\r\n";
    GravarArquivo(arquivo, conteudo);
}

QString EntreBarras(const QStringList& campos)
{
    return "|" + campos.join('|') + "|";
}

QString Texto(const Value& valor, int largura)
{
    return AjustarDireita(valor.Text(), largura);
}

// Gives thousandths as a whole number without a decimal point, padded with zeros: 12.5 in 10
// positions is 0000012500. The sign is dropped.
QString Volume(double litros, int largura)
{
    return AjustarZeros(std::abs(Escalar(litros, casasDaQuantidade, Arredondamento::MeioFora)), largura);
}

QString Momento(const Value& data, const Value& hora)
{
    return FormatarData(data.Moment().date, u"yyyymmdd") + hora.Moment().time.toString("hhmmss");
}

QString RegistroC2(const QString& cnpj, const Row& abastecimento)
{
    const auto status = abastecimento["STATUS_ABASTEC"].As<StatusAbastecimento>();
    const double encerrante = abastecimento["ENCERRANTE"].Float();
    const double litros = abastecimento["LITROS"].Float();
    // The order of the list is the layout, since the fields are joined with nothing between them.
    // The opening reading is worked out as closing minus litres, and the note number is 0 unless
    // the status is EmitidoNF.
    const QStringList campos{
        "C2",
        cnpj,
        Texto(abastecimento["IDPRODUTO"], 15),
        Texto(abastecimento["TANQUE_NUMERO"], 3),
        Texto(abastecimento["BOMBA_NUMERO"], 3),
        Texto(abastecimento["NUM_BICO"], 3),
        Texto(abastecimento["DESCRICAO"].Text().left(19), 20),
        Momento(abastecimento["DATA"], abastecimento["HORA"]),
        Volume(encerrante - litros, 15),
        Volume(encerrante, 15),
        Texto(TextoDoStatus(status), 10),
        Texto(abastecimento["NUMSERIEECF"], 10),
        Momento(abastecimento["DATA_EMISSAO"], abastecimento["HORA_EMISSAO"]),
        Texto(abastecimento["COO_CUPOM"], 6),
        Texto(status == StatusAbastecimento::EmitidoNF ? abastecimento["NOTAFISCAL_NUM"] : "0", 6),
        Volume(litros, 10),
    };
    return campos.join(QString());
}

} // namespace

void GeraRelatorioEstoqueComposto(const Contexto& ctx, const QString& arquivo)
{
    QStringList linhas;
    for (const Row& produto : ctx.db.Select(sqlCompostos)) {
        linhas << EntreBarras({"001", produto["ID"].Text(), produto["DESCRICAO"].Text(), produto["UNIDADE"].Text()});
        // The 002 lines do not repeat the composite's id: only their place after its 001 line ties
        // them to it.
        for (const Row& item : ctx.db.Select(sqlComponentes, {{"id", produto["ID"]}, {"empresa", ctx.IdEmpresaAtual}}))
            linhas << EntreBarras({"---", "002", item["ID_PRODUTO"].Text(), item["DESCRICAO"].Text(),
                                   item["UNIDADE"].Text(),
                                   FormatarDecimal(item["QUANTIDADE"].Float(), casasDaQuantidade),
                                   FormatarDecimal(item["ESTOQUE"].Float(), casasDaQuantidade)});
    }
    GravaLinhas(arquivo, linhas);
}

// Returns false, without writing the file, when the period has no fuelling.
bool Encerrantes(const Contexto& ctx, Periodo periodo, const QString& arquivo)
{
    const Row empresa = ctx.db.SelectRow("select * from empresa where id = :id", {{"id", ctx.IdEmpresaAtual}});
    const QString cnpj = AjustarZeros(SomenteNumeros(empresa["CNPJ_CPF"].Text()), 14);
    const QString inscricao = Texto(SomenteNumeros(empresa["INSCRICAO_RG"].Text()), 14);

    QStringList linhas;
    for (const Row& abastecimento :
         ctx.db.Select(sqlAbastecimentos, {{"inicio", periodo.inicio}, {"depois", periodo.fim.addDays(1)}}))
        linhas << RegistroC2(cnpj, abastecimento);
    if (linhas.isEmpty())
        return false;

    // The count is taken while the list holds only C2 lines: 3 fuellings give 000003, though the
    // file ends up with 5 lines. C1 must therefore be put in front afterwards.
    linhas << "C9" + cnpj + inscricao + AjustarZeros(linhas.size(), 6);
    linhas.prepend("C1" + cnpj + inscricao + Texto({}, 14) + Texto(empresa["RAZAO_SOCIAL"].Text().trimmed(), 50));
    GravaLinhas(arquivo, linhas);
    return true;
}

} // namespace velvora::fiscal
