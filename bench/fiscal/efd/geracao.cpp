// From the database to the EFD ICMS/IPI file, against only fetching the rows and against a tenth of them.
#include "fiscal/efd/geracao.h"

#include "support/bare_statement.h"
#include "support/database/instalacao_de_teste.h"
#include "support/goal.h"
#include "support/pico_do_heap.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <tuple>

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
        CriarEmpresa({{"CRT", 2}}); // a normal regime's, which charges ICMS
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

// The floor: one statement for each table that the month's file is made of, with only the columns that the file takes,
// through the client library alone, each document's filtered to the month and the company as the file needs. The
// items are every item of the month, so they need no filter. The company's own rows, read once for the file's opening
// registers, are left out.
constexpr const char* consultasDoPiso[] = {
    "select id, idfornecedor, nota, data_compra, chave_nfe, valor_total, desconto, valor, valor_frete, valor_seguro, "
    "valor_outros, outras_despesas, base_icms, valor_icms, base_icms_st, valor_icms_st, valor_ipi, valor_pis, "
    "valor_cofins from compras "
    "where data_compra between '2024-02-01' and '2024-02-29' and idempresa = 1 and cancelado = 'N' "
    "and nota is not null",
    "select idcompra, idproduto, quantidade, valor_total, desconto, cst, cfop, base_icms, aliq_icms, valor_icms, "
    "base_icms_st, aliq_icms_st, valor_icms_st, cst_ipi, base_ipi, aliq_ipi, valor_ipi, cst_pis, base_pis, aliq_pis, "
    "valor_pis, cst_cofins, base_cofins, aliq_cofins, valor_cofins, descricao from compras_itens",
    "select id, idcliente, numero_doc, data_entrega, coo, caixa, cnpjcpf, cliente, chave_nfe, valor_total, desconto, "
    "valor, valor_frete, valor_seguro, valor_outros, base_icms, valor_icms, base_icms_st, valor_icms_st, valor_ipi, "
    "valor_pis, valor_cofins, acrescimo, outras_despesas from pedido "
    "where data_entrega between '2024-02-01' and '2024-02-29' and idempresa = 1 and cancelado = 'N'",
    "select idpedido, idproduto, quantidade, valor_total, cst, cfop, aliq_icms, base_icms, valor_icms, base_icms_st, "
    "valor_icms_st, valor_ipi, valor_pis, valor_cofins, descricao, desconto from pedido_itens",
    "select id, descricao, unidade, ean13, codigo_ncm, aliquota_icms, preco_compra from produtos",
    "select id, nome, cnpj_cpf, insc_rg, codcidade, endereco, num_end, bairro_end from contato",
    "select idproduto, quantidade from estoque where idempresa = 1",
    "select caixa, data_movimento, coo_final from registro60m "
    "where idempresa = 1 and data_movimento between '2024-02-01' and '2024-02-29'"};

using Linha = std::vector<bench::BareStatement::Value>;
using Tabela = std::vector<Linha>;

/// A column's value as the file writes it: a text trimmed, a number with so many decimals after a comma, a day as
/// ddMMyyyy.
struct Campo {
    const bench::BareStatement::Value& valor;

    bool Nulo() const { return std::holds_alternative<std::monostate>(valor); }
    QByteArray Texto() const
    {
        if (const auto* texto = std::get_if<QByteArray>(&valor))
            return texto->trimmed();
        return Nulo() ? QByteArray() : QByteArray::number(qint64(std::get<double>(valor)));
    }
    double Numero() const
    {
        if (const auto* texto = std::get_if<QByteArray>(&valor))
            qFatal("a number is a text: %s", texto->constData());
        return Nulo() ? 0 : std::get<double>(valor);
    }
    qint64 Centavos() const { return std::llround(Numero() * 100); }
    QByteArray Casas(int casas) const { return QByteArray::number(Numero(), 'f', casas).replace('.', ','); }
    QByteArray Dia() const
    {
        return QDate::fromJulianDay(qint64(Numero()) + 2'400'001).toString("ddMMyyyy").toLatin1();
    }
    QByteArray Zeros(int digitos) const { return Texto().rightJustified(digitos, '0'); }
};

QByteArray Reais(qint64 centavos)
{
    return QByteArray::number(double(centavos) / 100, 'f', 2).replace('.', ',');
}

/// The lines of a register and of the registers under it, each group as one text, in the file's order.
using Grupos = std::map<QByteArray, std::vector<QByteArray>>;

/// The file's groups: each C100 with its C170 and C190, each C460 with its C470, and each of the other registers
/// that the floor's rows make on its own.
Grupos DoArquivo(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return {};
    Grupos grupos;
    QByteArray* aberto = nullptr;
    for (const QByteArray& linha : arquivo.readAll().split('\n')) {
        const QByteArray registro = linha.mid(1, 4);
        if (registro == "C170" || registro == "C190" || registro == "C470") {
            if (aberto)
                *aberto += linha.trimmed() + '\n';
            continue;
        }
        aberto = nullptr;
        if (QByteArrayList{"C100", "C460", "0150", "0200", "H010", "C400", "C405", "C490"}.contains(registro))
            aberto = &grupos[registro].emplace_back(linha.trimmed() + '\n');
    }
    return grupos;
}

/// What the file should hold of the floor's rows, in the same groups. Each of the month's documents has one item of a
/// product, and no document falls after the month, so that the stock at its end is the stock now.
class Esperado {
public:
    explicit Esperado(const std::vector<Tabela>& tabelas)
    {
        const auto& [compras, itensDeCompras, pedidos, itensDePedidos, produtos, contatos, estoque, reducoes] =
            std::tie(tabelas[0], tabelas[1], tabelas[2], tabelas[3], tabelas[4], tabelas[5], tabelas[6], tabelas[7]);
        for (const Linha& produto : produtos)
            produtos_[Campo{produto[0]}.Texto()] = &produto;
        for (const Linha& contato : contatos)
            contatos_[qint64(Campo{contato[0]}.Numero())] = &contato;
        std::map<qint64, std::vector<const Linha*>> daCompra, doPedido;
        for (const Linha& item : itensDeCompras)
            daCompra[qint64(Campo{item[0]}.Numero())].push_back(&item);
        for (const Linha& item : itensDePedidos)
            doPedido[qint64(Campo{item[0]}.Numero())].push_back(&item);

        for (const Linha& compra : compras)
            Compra(compra, daCompra[qint64(Campo{compra[0]}.Numero())]);
        for (const Linha& pedido : pedidos) {
            const auto& itens = doPedido[qint64(Campo{pedido[0]}.Numero())];
            if (!Campo{pedido[8]}.Texto().isEmpty())
                Venda(pedido, itens);
            else
                Cupom(pedido, itens);
        }
        for (const auto& [chave, soma] : cupons_) {
            const auto& [cst, cfop, aliquota] = chave;
            const qint64 icms = (soma * aliquota + 5'000) / 10'000;
            Grupo("C490", "|C490|" + cst + '|' + cfop + '|' + Reais(aliquota) + '|' + Reais(soma) + '|' + Reais(soma) +
                              '|' + Reais(icms) + "||");
        }
        for (const Linha& reducao : reducoes) {
            Grupo("C400", "|C400|2D|ECF||" + Campo{reducao[0]}.Texto() + '|');
            Grupo("C405",
                  "|C405|" + Campo{reducao[1]}.Dia() + "|000|000000|" + Campo{reducao[2]}.Zeros(9) + "|0,00|0,00|");
        }
        for (const Linha& estocado : estoque)
            Estocado(estocado);
        for (const QByteArray& produto : declarados_)
            Produto(*produtos_.at(produto));
    }

    Grupos grupos;

private:
    void Grupo(const char* registro, const QByteArray& linha) { grupos[registro].push_back(linha + '\n'); }

    /// The analytic lines of a note: its items summed by situation, CFOP and rate, in the order first met, each
    /// with its ST and IPI. The month's notes have no freight, insurance, other expenses or discount of their own to
    /// share among them.
    static QByteArray Analitico(const std::vector<const Linha*>& itens, std::array<int, 9> colunas)
    {
        std::vector<std::pair<QByteArray, std::array<qint64, 6>>> somas;
        for (const Linha* item : itens) {
            const auto campo = [&](int i) { return Campo{(*item)[size_t(colunas[size_t(i)])]}; };
            const QByteArray chave = campo(0).Texto() + '|' + campo(1).Texto() + '|' + campo(2).Casas(2);
            auto soma = std::ranges::find(somas, chave, &decltype(somas)::value_type::first);
            if (soma == somas.end())
                soma = somas.insert(somas.end(), {chave, {}});
            for (int i = 0; i < 6; ++i)
                soma->second[size_t(i)] += campo(i + 3).Centavos();
        }
        QByteArray linhas;
        for (const auto& [chave, soma] : somas) {
            const auto& [total, base, icms, baseSt, st, ipi] = soma;
            linhas += "|C190|" + chave + '|' + Reais(total + st + ipi) + '|' + Reais(base) + '|' + Reais(icms) + '|' +
                      Reais(baseSt) + '|' + Reais(st) + "|0,00|" + Reais(ipi) + "||\n";
        }
        return linhas;
    }

    /// The freight, insurance and other expenses that begin at column `frete`, those above zero.
    static qint64 Despesas(const Linha& nota, int frete)
    {
        qint64 despesas = 0;
        for (int i = frete; i < frete + 3; ++i)
            despesas += std::max<qint64>(Campo{nota[size_t(i)]}.Centavos(), 0);
        return despesas;
    }

    /// A note's C100, from its columns from the key onwards (its key, total, discount, goods, freight, insurance,
    /// other expenses, ICMS base and value, ST base and value, IPI, PIS and COFINS) and from its items': the goods, the
    /// discount and the taxes are the items' sums, and the total their goods less the discount with the expenses and
    /// taxes. `doItem` gives the items' columns of the total, the discount, the ICMS base and value, the ST base and
    /// value and the IPI.
    static QByteArray Nota(const Linha& nota, int chave, const QByteArray& inicio, const QByteArray& numero,
                           const QByteArray& dia, const std::vector<const Linha*>& itens, std::array<int, 7> doItem)
    {
        const auto campo = [&](int i) { return Campo{nota[size_t(chave + i)]}; };
        std::array<qint64, 7> somas{};
        for (const Linha* item : itens)
            for (size_t i = 0; i < somas.size(); ++i)
                somas[i] += Campo{(*item)[size_t(doItem[i])]}.Centavos();
        const auto& [total, desconto, base, icms, baseSt, st, ipi] = somas;
        const qint64 despesas = Despesas(nota, chave + 4);
        const QByteArray chaveDaNota = campo(0).Texto();
        const QByteArray modelo = chaveDaNota.isEmpty() ? "01" : chaveDaNota.mid(20, 2);
        const QByteArray serie =
            chaveDaNota.isEmpty() ? QByteArray() : QByteArray::number(chaveDaNota.mid(22, 3).toInt());
        QByteArray linha = "|C100|" + inicio + '|' + modelo + "|00|" + serie + '|' + numero + '|' + chaveDaNota + '|' +
                           dia + '|' + dia + '|' + Reais(total + despesas + st + ipi) + "|1|" + Reais(desconto) +
                           "|0,00|" + Reais(total + desconto) + "|9";
        for (int i = 4; i <= 6; ++i)
            linha += '|' + campo(i).Casas(2);
        for (const qint64 valor : {base, icms, baseSt, st, ipi})
            linha += '|' + Reais(valor);
        for (int i = 12; i <= 13; ++i)
            linha += '|' + (campo(i).Centavos() == 0 ? QByteArray() : campo(i).Casas(2));
        return linha + "|||\n";
    }

    /// A purchase's C100, its items' C170 in the order of their products, and its C190.
    void Compra(const Linha& compra, std::vector<const Linha*> itens)
    {
        std::ranges::sort(itens, {}, [](const Linha* item) { return Campo{(*item)[1]}.Numero(); });
        QByteArray grupo = Nota(compra, 4, "0|1|" + Participante('F', compra[1]), Campo{compra[2]}.Texto(),
                                Campo{compra[3]}.Dia(), itens, {3, 4, 7, 9, 10, 12, 16});
        int numero = 0;
        for (const Linha* item : itens) {
            const auto campo = [&](int i) { return Campo{(*item)[size_t(i)]}; };
            const QByteArray produto = Declara(campo(1).Texto());
            const QByteArray ipi = campo(13).Nulo() ? "49" : campo(13).Texto();
            grupo += "|C170|" + QByteArray::number(++numero).rightJustified(3, '0') + '|' + produto + "||" +
                     campo(2).Casas(5) + '|' + Unidade(produto) + '|' + campo(3).Casas(2) + '|' + campo(4).Casas(2) +
                     "|1|" + campo(5).Texto() + '|' + campo(6).Texto() + "||" + campo(7).Casas(2) + '|' +
                     campo(8).Casas(2) + '|' + campo(9).Casas(2) + '|' + campo(10).Casas(2) + '|' + campo(11).Casas(2) +
                     '|' + campo(12).Casas(2) + "|0|" + ipi + "||" + campo(14).Casas(2) + '|' + campo(15).Casas(2) +
                     '|' + campo(16).Casas(2) + '|' + campo(17).Texto() + '|' + campo(18).Casas(2) + '|' +
                     campo(19).Casas(4) + "|||" + campo(20).Casas(2) + '|' + campo(21).Texto() + '|' +
                     campo(22).Casas(2) + '|' + campo(23).Casas(4) + "|||" + campo(24).Casas(2) + "||\n";
        }
        grupos["C100"].push_back(grupo + Analitico(itens, {5, 6, 8, 3, 7, 9, 10, 12, 16}));
    }

    void Venda(const Linha& venda, const std::vector<const Linha*>& itens)
    {
        const QByteArray nota = Nota(venda, 8, "1|0|" + Participante('C', venda[1]), Campo{venda[2]}.Texto(),
                                     Campo{venda[3]}.Dia(), itens, {3, 15, 7, 8, 9, 10, 11});
        grupos["C100"].push_back(nota + Analitico(itens, {4, 5, 6, 3, 7, 8, 9, 10, 11}));
    }

    /// A coupon's C460 and its items' C470, the coupon's discount and surcharge shared among its items by their
    /// totals, the last taking what is left.
    void Cupom(const Linha& cupom, const std::vector<const Linha*>& itens)
    {
        const auto campo = [&](int i) { return Campo{cupom[size_t(i)]}; };
        const auto SeHouver = [](Campo valor) { return valor.Centavos() == 0 ? QByteArray() : valor.Casas(2); };
        const QByteArray cpf = campo(6).Texto();
        QByteArray grupo = "|C460|2D|00|" + campo(4).Zeros(9) + '|' + campo(3).Dia() + '|' + campo(9).Casas(2) + '|' +
                           SeHouver(campo(20)) + '|' + SeHouver(campo(21)) + '|' + cpf + '|' +
                           (cpf.isEmpty() ? QByteArray() : campo(7).Texto()) + "|\n";

        std::vector<qint64> totais;
        for (const Linha* item : itens)
            totais.push_back(Campo{(*item)[3]}.Centavos());
        const qint64 soma = std::accumulate(totais.begin(), totais.end(), qint64());
        for (const qint64 ajuste : {-campo(10).Centavos(), campo(22).Centavos()}) {
            qint64 resto = ajuste;
            for (size_t i = 0; ajuste != 0 && i < totais.size(); ++i) {
                const qint64 parte = i + 1 == totais.size() ? resto : std::llround(double(ajuste) * totais[i] / soma);
                totais[i] += parte;
                resto -= parte;
            }
        }
        for (size_t i = 0; i < itens.size(); ++i) {
            const auto doItem = [&](int coluna) { return Campo{(*itens[i])[size_t(coluna)]}; };
            const QByteArray produto = Declara(doItem(1).Texto());
            grupo += "|C470|" + produto + '|' + doItem(2).Casas(3) + "|0,000|" + Unidade(produto) + '|' +
                     Reais(totais[i]) + '|' + doItem(4).Texto() + '|' + doItem(5).Texto() + '|' + doItem(6).Casas(2) +
                     '|' + doItem(12).Casas(2) + '|' + doItem(13).Casas(2) + "|\n";
            cupons_[{doItem(4).Texto(), doItem(5).Texto(), doItem(6).Centavos()}] += totais[i];
        }
        grupos["C460"].push_back(grupo);
    }

    void Estocado(const Linha& estocado)
    {
        const QByteArray produto = Campo{estocado[0]}.Texto();
        const Linha& cadastro = *produtos_.at(produto);
        Declara(produto);
        const Campo quantidade{estocado[1]}, preco{cadastro[6]};
        const qint64 valor = std::llround(quantidade.Numero() * preco.Numero() * 100);
        Grupo("H010", "|H010|" + produto + '|' + Unidade(produto) + '|' + quantidade.Casas(3) + '|' + preco.Casas(6) +
                          '|' + Reais(valor) + "|0|||00000|0,00|");
    }

    /// A product's 0200, with its register's description and rate.
    void Produto(const Linha& produto)
    {
        const auto campo = [&](int i) { return Campo{produto[size_t(i)]}; };
        Grupo("0200", "|0200|" + campo(0).Texto() + '|' + campo(1).Texto() + '|' + campo(3).Texto() + "||" +
                          campo(2).Texto() + "|00|" + campo(4).Texto() + "||||" + campo(5).Casas(2) + "||");
    }

    /// A document's participant's code, declared once as a 0150.
    QByteArray Participante(char tipo, const bench::BareStatement::Value& id)
    {
        const QByteArray codigo = tipo + Campo{id}.Zeros(5);
        if (!participantes_.insert(codigo).second)
            return codigo;
        const Linha& contato = *contatos_.at(qint64(Campo{id}.Numero()));
        const auto campo = [&](int i) { return Campo{contato[size_t(i)]}; };
        const QByteArray documento = campo(2).Texto();
        Grupo("0150", "|0150|" + codigo + '|' + campo(1).Texto() + "|01058|" +
                          (documento.size() == 14 ? documento : QByteArray()) + '|' +
                          (documento.size() == 11 ? documento : QByteArray()) + '|' + campo(3).Texto() + '|' +
                          campo(4).Zeros(7) + "||" + campo(5).Texto() + '|' + campo(6).Texto() + "||" +
                          campo(7).Texto() + '|');
        return codigo;
    }

    /// A product that the file's items, coupons' items or inventory name, declared once.
    QByteArray Declara(const QByteArray& produto)
    {
        declarados_.insert(produto);
        return produto;
    }
    QByteArray Unidade(const QByteArray& produto) const { return Campo{(*produtos_.at(produto))[2]}.Texto(); }

    std::map<QByteArray, const Linha*> produtos_;
    std::map<qint64, const Linha*> contatos_;
    std::set<QByteArray> participantes_;
    std::set<QByteArray> declarados_;
    std::map<std::tuple<QByteArray, QByteArray, qint64>, qint64> cupons_;
};

/// Whether our file holds, group for group, what the floor's rows make, and nothing else of those registers. Says
/// where they part.
bool MesmosRegistros(Grupos arquivo, Grupos esperado)
{
    bool mesmos = true;
    for (auto* grupos : {&arquivo, &esperado})
        for (auto& [registro, linhas] : *grupos)
            std::ranges::sort(linhas);
    for (const auto& [registro, linhas] : esperado) {
        const std::vector<QByteArray>& nossas = arquivo[registro];
        const auto [nossa, dele] = std::ranges::mismatch(nossas, linhas);
        if (nossa == nossas.end() && dele == linhas.end())
            continue;
        std::fprintf(stderr, "%s: %zu in the file, %zu from the floor's rows; the file has\n%sthe floor\n%s",
                     registro.constData(), nossas.size(), linhas.size(),
                     nossa == nossas.end() ? "(no more)\n" : nossa->constData(),
                     dele == linhas.end() ? "(no more)\n" : dele->constData());
        mesmos = false;
    }
    return mesmos && arquivo.size() == esperado.size();
}

// Before it is timed, the floor's rows are checked against our file: every register that they make (each note with
// its items and analytic lines, each coupon with its items, the reductions' totals, the participants, the products
// and the inventory) is the file's, value for value.
template <int itens>
void SoBuscar(benchmark::State& estado)
{
    const QString banco = MesDe<itens>().db.Settings().path;
    std::vector<std::unique_ptr<bench::BareStatement>> consultas;
    for (const char* sql : consultasDoPiso)
        consultas.push_back(std::make_unique<bench::BareStatement>(banco, sql));

    static const bool mesmos = [&] {
        std::vector<Tabela> tabelas;
        for (const auto& consulta : consultas) {
            Tabela& tabela = tabelas.emplace_back();
            consulta->Run({}, [&] {
                Linha& linha = tabela.emplace_back();
                for (int coluna = 0; coluna < consulta->Columns(); ++coluna)
                    linha.push_back(consulta->At(coluna));
            });
        }
        return MesmosRegistros(DoArquivo(Escritura(MesDe<itens>())), Esperado(tabelas).grupos);
    }();
    if (!mesmos) {
        estado.SkipWithError("the floor's rows make other registers than our file's");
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

const bench::Goal gerar{"sped.generate", 2, Gerar<itensDoMes>, SoBuscar<itensDoMes>};
// Ten times the month, where the file's lists and the engine's caches weigh more.
const bench::Goal gerarGrande{"sped.generate.large", 2, Gerar<10 * itensDoMes>, SoBuscar<10 * itensDoMes>};
const bench::GrowthGoal crescimento{"sped.growth", 11, Gerar<itensDoMes>, Gerar<itensDoMes / 10>};
const bench::Goal memoria{"efd.memory", 1.5, PicoDeMemoria<10 * itensDoMes>, PicoDeMemoria<itensDoMes>};

} // namespace
} // namespace velvora
