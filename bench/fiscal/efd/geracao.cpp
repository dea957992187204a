// From the database to the EFD ICMS/IPI file, against only fetching the rows and against a tenth of them.
#include "fiscal/efd/geracao.h"

#include "support/bare_statement.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"
#include "support/pico_do_heap.h"

#include <QFile>

namespace velvora {
namespace {

constexpr int itensDoMes = 100'000;
constexpr int itensPorDocumento = 5;

// A third each of purchases, NF-e sales and coupons, over 500 products and contacts. As in a shop, they
// are stored day after day, each with its items together.
class Mes : public test::InstalacaoDeTeste {
public:
    explicit Mes(int itens)
    {
        CriarEmpresa();
        Transaction transacao(db);
        const int classificacao = db.Insert("classificacao", {});
        for (int i = 1; i <= cadastrados; ++i) {
            db.Insert("produtos", {{"DESCRICAO", "PRODUTO"}, {"UNIDADE", "UN"}, {"PRECO_COMPRA", 7.5}});
            db.Insert("estoque", {{"IDEMPRESA", 1}, {"IDPRODUTO", i}, {"QUANTIDADE", 50}});
            db.Insert("contato", {{"NOME", "CONTATO"}, {"CNPJ_CPF", "45723174000110"}, {"UF_END", "SP"}});
        }
        const int documentos = itens / itensPorDocumento;
        for (int id = 1; id <= documentos; ++id)
            Documento(id, classificacao, QDate(2024, 2, 1 + (id - 1) * 29 / documentos));
        db.Insert("registro60m", {{"IDEMPRESA", 1},
                                  {"CAIXA", "001"},
                                  {"DATA_MOVIMENTO", QDate(2024, 2, 1)},
                                  {"COO_INICIAL", 1},
                                  {"COO_FINAL", documentos}});
        ItensEmCadaDocumento("compras", "idcompra");
        ItensEmCadaDocumento("pedido", "idpedido");
        transacao.Commit();
    }

private:
    static constexpr int cadastrados = 500;

    void Documento(int id, int classificacao, QDate dia)
    {
        Params colunas{{"ID", id}, {"IDEMPRESA", 1}, {"ID_CLASSIFICACAO", classificacao}, {"VALOR_TOTAL", 185.25}};
        const int contato = 1 + id % cadastrados;
        if (id % 3 == 0) {
            colunas.insert(colunas.end(), {{"IDFORNECEDOR", contato}, {"NOTA", id}, {"DATA_COMPRA", dia}});
            db.Insert("compras", colunas);
            return;
        }
        colunas.insert(colunas.end(), {{"IDCLIENTE", contato}, {"ID_VENDEDOR", 1}, {"DATA_ENTREGA", dia}});
        if (id % 3 == 1)
            colunas.insert(colunas.end(), {{"NUMERO_DOC", id}, {"STATUS_NFE", "100"}, {"CHAVE_NFE", QString(44, '5')}});
        else
            colunas.insert(colunas.end(), {{"COO", id}, {"CCF", id}, {"CAIXA", "001"}, {"DESCONTO", 1}});
        db.Insert("pedido", colunas);
    }

    void ItensEmCadaDocumento(const QString& tabela, const QString& chave)
    {
        db.Execute(QString("insert into %1_itens (id, %2, idproduto, descricao, unidade, quantidade, valor, "
                           "valor_total, cst, cfop, aliq_icms, base_icms, valor_icms, cst_pis, aliq_pis, base_pis, "
                           "valor_pis, cst_cofins, aliq_cofins, base_cofins, valor_cofins) "
                           "select d.id * 10 + p.id, d.id, 1 + mod(d.id * 7 + p.id, %4), 'PRODUTO', 'UN', 3, 12.35, "
                           "37.05, '000', '5102', 18, 37.05, 6.67, '01', 1.65, 37.05, 0.61, '01', 7.6, 37.05, 2.82 "
                           "from %1 d join produtos p on p.id <= %3 order by d.id, p.id")
                       .arg(tabela, chave)
                       .arg(itensPorDocumento)
                       .arg(cadastrados));
    }
};

template <int itens>
Mes& MesDe()
{
    static Mes mes(itens);
    return mes;
}

QString Escritura(Mes& mes)
{
    return fiscal::GeraEfdIcmsIpi(mes.db, mes.relogio, {.sPATH = mes.pasta.Caminho(), .sCOD_VER = 9},
                                  {.empresa = 1, .periodo = {{2024, 2, 1}, {2024, 2, 29}}});
}

template <int itens>
void Gerar(benchmark::State& estado)
{
    Mes& mes = MesDe<itens>();
    for (auto _ : estado)
        Escritura(mes);
}

/// How many of the file's lines are of the register.
qsizetype Registros(const QString& arquivo, const char* registro)
{
    QFile texto(arquivo);
    if (!texto.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray inicio = QByteArray("|") + registro + '|';
    qsizetype registros = 0;
    for (const QByteArray& linha : texto.readAll().split('\n'))
        registros += linha.startsWith(inicio);
    return registros;
}

// Only the columns that the file is made of, fetched through the client library alone. Before it is timed, it checks
// that it fetches the documents that our file writes, each purchase and note as a C100 and each coupon as a C460, and
// every item of the month.
void SoBuscar(benchmark::State& estado)
{
    const QString documento =
        "select id, chave_nfe, status_nfe, valor, desconto, acrescimo, valor_frete, valor_seguro, "
        "valor_outros, valor_total, base_icms, valor_icms, base_icms_st, valor_icms_st, valor_ipi, "
        "valor_pis, valor_cofins, ";
    const QString item =
        "select idproduto, descricao, unidade, cfop, quantidade, valor, desconto, valor_total, cst, "
        "base_icms, aliq_icms, valor_icms, base_icms_st, aliq_icms_st, valor_icms_st, cst_ipi, base_ipi, "
        "aliq_ipi, valor_ipi, cst_pis, base_pis, aliq_pis, valor_pis, cst_cofins, base_cofins, "
        "aliq_cofins, valor_cofins, ";
    const QString banco = MesDe<itensDoMes>().db.Settings().path;
    std::vector<std::unique_ptr<bench::BareStatement>> consultas;
    for (const QString& sql : {documento + "nota, idfornecedor, data_compra from compras",
                               documento + "numero_doc, idcliente, data_entrega, coo, ccf, caixa from pedido",
                               item + "idcompra from compras_itens", item + "idpedido from pedido_itens"}) {
        consultas.push_back(std::make_unique<bench::BareStatement>(banco, sql.toUtf8().constData()));
    }

    static const bool mesmos = [&] {
        const QString arquivo = Escritura(MesDe<itensDoMes>());
        int buscados[2] = {};
        for (size_t i = 0; i < consultas.size(); ++i) {
            consultas[i]->Run();
            buscados[i / 2] += consultas[i]->Fetched();
        }
        return buscados[0] == Registros(arquivo, "C100") + Registros(arquivo, "C460") && buscados[1] == itensDoMes;
    }();
    if (!mesmos) {
        estado.SkipWithError("the floor fetches other documents or items than the file's");
        return;
    }
    for (auto _ : estado) {
        for (const auto& consulta : consultas)
            consulta->Run();
    }
}

// The most memory that writing the file held at once.
template <int itens>
void PicoDeMemoria(benchmark::State& estado)
{
    Mes& mes = MesDe<itens>();
    double pico = 0;
    for (auto _ : estado)
        pico = std::max(pico, bench::PicoDoHeap([&] { Escritura(mes); }));
    estado.counters["figure"] = pico;
}

const bench::Goal gerar{"sped.generate", 1.8, Gerar<itensDoMes>, SoBuscar};
const bench::Goal crescimento{"sped.growth", 11, Gerar<itensDoMes>, Gerar<itensDoMes / 10>};
const bench::Goal memoria{"efd.memory", 1.5, PicoDeMemoria<10 * itensDoMes>, PicoDeMemoria<itensDoMes>};

} // namespace
} // namespace velvora
