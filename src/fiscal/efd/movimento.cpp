#include "fiscal/efd/movimento.h"

#include "base/cfop.h"
#include "base/erro.h"
#include "base/texto.h"

#include <QRegularExpression>
#include <QSet>

#include <ranges>

#include <array>
#include <limits>
#include <numeric>
#include <span>
#include <string>

namespace velvora::fiscal {
namespace {

constexpr int classificacaoDeServico = 4;

QString Aparado(const Value& valor)
{
    return valor.Text().trimmed();
}

} // namespace

/// Each distinct text of one read, kept once: a month's items repeat a few descriptions, units and codes, and each
/// copy would otherwise hold its own characters.
class Movimento::Textos {
public:
    QString operator()(QString texto) { return *vistos_.insert(std::move(texto)); }
    /// The same, trimmed, for the text in the column `indice` of the row, the `coluna`th column of those that are read
    /// so. A fetch mostly gives a column the very bytes of the row before, or null again, whose text is known
    /// without decoding them or a look-up.
    QString operator()(const FetchedRow& linha, int indice, int coluna)
    {
        // A text's bytes, even none, are never a null view: only then is null told from another type.
        const QByteArrayView bytes = linha.Bytes(indice);
        const bool nulo = bytes.isNull() && linha.IsNull(indice);
        if (!nulo && bytes.isNull()) // not a text
            return (*this)(linha.Text(indice).trimmed());
        if (coluna >= std::ssize(anteriores_))
            anteriores_.resize(coluna + 1);
        Anterior& anterior = anteriores_[coluna];
        if (!anterior.lido || anterior.nulo != nulo ||
            (!nulo && QByteArrayView(anterior.bytes.data(), qsizetype(anterior.bytes.size())) != bytes)) {
            anterior.guardado = (*this)(linha.Text(indice).trimmed());
            if (nulo)
                anterior.bytes.clear();
            else
                anterior.bytes.assign(bytes.data(), size_t(bytes.size()));
            anterior.nulo = nulo;
            anterior.lido = true;
        }
        return anterior.guardado;
    }

private:
    struct Anterior {
        bool lido = false;
        bool nulo = false;
        std::string bytes;
        QString guardado;
    };
    QSet<QString> vistos_;
    std::vector<Anterior> anteriores_;
};

namespace {

Produto LeProduto(const Row& linha)
{
    return {.id = linha["ID"].Int(),
            .codigo = linha["ID"].Text(),
            .descricao = Aparado(linha["DESCRICAO"]),
            .unidade = Aparado(linha["UNIDADE"]),
            .ean13 = linha["EAN13"].Text(),
            .ncm = Aparado(linha["CODIGO_NCM"]),
            .aliquotaIcms = linha["ALIQUOTA_ICMS"].Money(),
            .precoDeCompra = linha["PRECO_COMPRA"].Float(),
            .combustivel = linha["COMBUSTIVEL"].Flag(),
            .bemDeConsumo = linha["BENS_CONSUMO"].Flag(),
            .produtoPrincipal = linha["IDPRODPRINCIPAL"].Int(),
            .vidaUtil = linha["VIDAUTIL_MESES"].Int(),
            .finalidade = linha["PROD_FINALIDADE"].Text(),
            .csosn = Aparado(linha["CSOSN_INTERNO"])};
}

/// A row's columns read one after another, each by the reader of its description.
class Leitor {
public:
    Leitor(const FetchedRow& linha, int coluna, Movimento::Textos& comum,
           const QHash<int, Movimento::Classificacao>* classificacoes = nullptr)
        : linha_(linha), coluna_(coluna), comum_(comum), classificacoes_(classificacoes)
    {
    }

    Value Valor() { return linha_.At(coluna_++); }
    int Inteiro() { return static_cast<int>(linha_.Int64(coluna_++)); }
    double Real() { return linha_.Float(coluna_++); }
    Currency Moeda() { return linha_.Money(coluna_++); }
    QString Texto() { return linha_.Text(coluna_++); }
    /// Trimmed and kept once: the texts that repeat from row to row.
    QString Comum()
    {
        const int coluna = coluna_++;
        return comum_(linha_, coluna, coluna);
    }
    QString Cfop()
    {
        const QString cfop = Comum();
        return std::ranges::all_of(cfop, EhDigito) ? cfop : comum_(SomenteNumeros(cfop));
    }
    /// An ICMS situation of three digits, as the files write it: one kept without the origin's leading zero, or
    /// with blanks, is the same situation.
    QString Cst()
    {
        const QString cst = Comum();
        if (cst.isEmpty() || cst.size() >= 3 || !std::ranges::all_of(cst, EhDigito))
            return cst;
        return comum_(cst.rightJustified(3, u'0'));
    }
    Movimento::Classificacao Classificacao() { return classificacoes_->value(Inteiro()); }

    /// What a header's columns tell beyond the document: its contact, the type of its classification and whether the
    /// file takes of its items only what the analytic lines do.
    int contato = 0;
    int tipoDaClassificacao = 0;
    bool soDoAnalitico = false;

private:
    const FetchedRow& linha_;
    int coluna_;
    Movimento::Textos& comum_;
    const QHash<int, Movimento::Classificacao>* classificacoes_;
};

/// A column of a statement and where its value lands. Each column that a row gives costs the engine some 150 ns, a
/// sixth of reading the row itself, so each walk reads only the columns of what its file takes.
template <typename Destino>
struct Coluna {
    const char* sql;
    void (*le)(Leitor& leitor, Destino& destino);
};
using ColunaDoDocumento = Coluna<Documento>;
using ColunaDoItem = Coluna<Item>;

template <typename Destino>
QString Selecionadas(std::span<const Coluna<Destino>> colunas)
{
    QStringList sql;
    for (const Coluna<Destino>& coluna : colunas)
        sql << coluna.sql;
    return sql.join(", ");
}

template <typename Destino>
void LeColunas(std::span<const Coluna<Destino>> colunas, Leitor& leitor, Destino& destino)
{
    for (const Coluna<Destino>& coluna : colunas)
        coluna.le(leitor, destino);
}

/// Lists of columns as one, in their order.
template <typename Destino, size_t... tamanhos>
constexpr auto Juntas(const Coluna<Destino> (&... partes)[tamanhos])
{
    std::array<Coluna<Destino>, (tamanhos + ...)> todas{};
    size_t i = 0;
    ((std::ranges::copy(partes, todas.begin() + i), i += tamanhos), ...);
    return todas;
}

// The headers' columns. A month's documents have few participants, which Movimento::DoContato reads once each, and
// fewer classifications, which Movimento holds.
constexpr ColunaDoDocumento id{"d.id", [](Leitor& l, Documento& d) { d.id = l.Inteiro(); }};
constexpr ColunaDoDocumento chave{"d.chave_nfe", [](Leitor& l, Documento& d) { d.chave = l.Texto(); }};
constexpr ColunaDoDocumento status{"d.status_nfe", [](Leitor& l, Documento& d) { d.status = l.Comum(); }};
constexpr ColunaDoDocumento devolucao{"d.devolucao", [](Leitor& l, Documento& d) { d.devolucao = l.Texto() != u"N"; }};
constexpr ColunaDoDocumento valor{"d.valor", [](Leitor& l, Documento& d) { d.valor = l.Moeda(); }};
constexpr ColunaDoDocumento desconto{"d.desconto", [](Leitor& l, Documento& d) { d.desconto = l.Moeda(); }};
constexpr ColunaDoDocumento acrescimo{"d.acrescimo", [](Leitor& l, Documento& d) { d.acrescimo = l.Moeda(); }};
constexpr ColunaDoDocumento frete{"d.valor_frete", [](Leitor& l, Documento& d) { d.frete = l.Moeda(); }};
constexpr ColunaDoDocumento seguro{"d.valor_seguro", [](Leitor& l, Documento& d) { d.seguro = l.Moeda(); }};
constexpr ColunaDoDocumento outros{"d.valor_outros", [](Leitor& l, Documento& d) { d.outros = l.Moeda(); }};
constexpr ColunaDoDocumento outrasDespesas{"d.outras_despesas",
                                           [](Leitor& l, Documento& d) { d.outrasDespesas = l.Moeda(); }};
constexpr ColunaDoDocumento total{"d.valor_total", [](Leitor& l, Documento& d) { d.total = l.Moeda(); }};
constexpr ColunaDoDocumento baseIcms{"d.base_icms", [](Leitor& l, Documento& d) { d.icms.base = l.Moeda(); }};
constexpr ColunaDoDocumento icms{"d.valor_icms", [](Leitor& l, Documento& d) { d.icms.valor = l.Moeda(); }};
constexpr ColunaDoDocumento baseSt{"d.base_icms_st", [](Leitor& l, Documento& d) { d.st.base = l.Moeda(); }};
constexpr ColunaDoDocumento st{"d.valor_icms_st", [](Leitor& l, Documento& d) { d.st.valor = l.Moeda(); }};
constexpr ColunaDoDocumento ipi{"d.valor_ipi", [](Leitor& l, Documento& d) { d.ipi.valor = l.Moeda(); }};
constexpr ColunaDoDocumento pis{"d.valor_pis", [](Leitor& l, Documento& d) { d.pis.valor = l.Moeda(); }};
constexpr ColunaDoDocumento cofins{"d.valor_cofins", [](Leitor& l, Documento& d) { d.cofins.valor = l.Moeda(); }};
constexpr ColunaDoDocumento classificacao{"d.id_classificacao", [](Leitor& l, Documento& d) {
                                              const Movimento::Classificacao sua = l.Classificacao();
                                              d.ativoImobilizado = sua.apropriacao == u"S";
                                              d.mercadoria = sua.apropriacao == u"N";
                                              l.tipoDaClassificacao = sua.tipo;
                                              d.classificacao = {sua.modelo, sua.serie, sua.cfop};
                                          }};

/// A note's amounts, its taxes and its classification, which every walk of notes reads in this order.
constexpr ColunaDoDocumento valoresDaNota[] = {valor,  desconto,     acrescimo, frete,  seguro, outros, outrasDespesas,
                                               total,  baseIcms,     icms,      baseSt, st,     ipi,    pis,
                                               cofins, classificacao};

constexpr ColunaDoDocumento compraAntes[] = {
    id,
    {"d.data_compra", [](Leitor& l, Documento& d) { d.data = l.Valor().Date(); }},
    {"d.idfornecedor", [](Leitor& l, Documento&) { l.contato = l.Inteiro(); }},
    chave,
    status,
    devolucao};
/// The kind that a column holds as its position, or none for an empty column or a number outside the kinds.
template <typename Enumeracao>
std::optional<Enumeracao> Enumerado(const Value& valor, Enumeracao ultimo)
{
    if (valor.IsNull())
        return {};
    const int codigo = valor.Int();
    if (codigo < 0 || codigo > static_cast<int>(ultimo))
        return {};
    return static_cast<Enumeracao>(codigo);
}

constexpr ColunaDoDocumento compraDepois[] = {
    {"d.aliq_icms", [](Leitor& l, Documento& d) { d.icms.aliquota = l.Moeda(); }},
    {"d.nota", [](Leitor& l, Documento& d) { d.numero = l.Valor(); }},
    {"d.idplanoconta", [](Leitor& l, Documento& d) { d.planoDeContas = l.Valor(); }},
    {"d.idcentrocusto", [](Leitor& l, Documento& d) { d.centroDeCusto = l.Inteiro(); }},
    {"d.serie", [](Leitor& l, Documento& d) { d.serie = l.Comum(); }},
    {"d.data_emissao", [](Leitor& l, Documento& d) { d.emissao = l.Valor().Date(); }},
    {"d.ind_pag", [](Leitor& l, Documento& d) { d.pagamento = Enumerado(l.Valor(), Pagamento::Outros); }},
    {"d.tipo_frete",
     [](Leitor& l, Documento& d) { d.modalidadeDoFrete = Enumerado(l.Valor(), ModalidadeDoFrete::SemFrete); }}};
constexpr auto daCompra = Juntas(compraAntes, valoresDaNota, compraDepois);

constexpr ColunaDoDocumento diaDoPedido{"d.data_entrega", [](Leitor& l, Documento& d) { d.data = l.Valor().Date(); }};
constexpr ColunaDoDocumento cliente{"d.idcliente", [](Leitor& l, Documento&) { l.contato = l.Inteiro(); }};
constexpr ColunaDoDocumento numero{"d.numero_doc", [](Leitor& l, Documento& d) { d.numero = l.Valor(); }};
constexpr ColunaDoDocumento modelo{"d.modelo", [](Leitor& l, Documento& d) { d.modelo = l.Texto(); }};
constexpr ColunaDoDocumento coo{"d.coo", [](Leitor& l, Documento& d) { d.coo = l.Inteiro(); }};
constexpr ColunaDoDocumento caixa{"d.caixa", [](Leitor& l, Documento& d) { d.caixa = l.Texto(); }};
constexpr ColunaDoDocumento ccf{"d.ccf", [](Leitor& l, Documento& d) { d.ccf = l.Inteiro(); }};
constexpr ColunaDoDocumento cpf{"d.cnpjcpf", [](Leitor& l, Documento& d) { d.cpfDoConsumidor = l.Texto().trimmed(); }};
constexpr ColunaDoDocumento consumidor{"d.cliente", [](Leitor& l, Documento& d) { d.nomeDoConsumidor = l.Texto(); }};
constexpr ColunaDoDocumento notaManual{"d.notamanual",
                                       [](Leitor& l, Documento& d) { d.notaManual = l.Valor().Flag(); }};

constexpr ColunaDoDocumento pedidoAntes[] = {id, diaDoPedido, cliente, chave, status, devolucao};
constexpr ColunaDoDocumento pedidoDepois[] = {
    numero,
    {"d.idplanocontas", [](Leitor& l, Documento& d) { d.planoDeContas = l.Valor(); }},
    modelo,
    coo,
    ccf,
    caixa,
    cpf,
    consumidor,
    notaManual,
    {"d.numdav", // after the classification
     [](Leitor& l, Documento& d) {
         d.davDeServico = !l.Valor().IsNull() && l.tipoDaClassificacao == classificacaoDeServico;
     }},
    {"d.valor_iss", [](Leitor& l, Documento& d) { d.iss.valor = l.Moeda(); }},
    {"d.base_pis", [](Leitor& l, Documento& d) { d.pis.base = l.Moeda(); }},
    {"d.base_cofins", [](Leitor& l, Documento& d) { d.cofins.base = l.Moeda(); }}};
/// All that an order holds.
constexpr auto doPedido = Juntas(pedidoAntes, valoresDaNota, pedidoDepois);

/// What the ICMS/IPI file takes of an order, of profile A or B: its notes' C100, their participants and items, the IPI
/// of block E, the hand-written consumer notes and a cash desk's day. The plan of accounts and the cost centre are a
/// purchase's fixed assets', and the consumer's name a coupon's C460.
constexpr ColunaDoDocumento pedidoNoArquivoAntes[] = {id, diaDoPedido, cliente, chave, status};
constexpr ColunaDoDocumento pedidoNoArquivoDepois[] = {numero, modelo, coo, ccf, caixa, cpf, notaManual};
constexpr auto doPedidoNoArquivo = Juntas(pedidoNoArquivoAntes, valoresDaNota, pedidoNoArquivoDepois);

/// The same of a walk that leaves the coupons to their reductions, in profile A: without the cash desk, which is a cash
/// desk's day's in profile B.
constexpr ColunaDoDocumento pedidoSemCuponsDepois[] = {numero, modelo, coo, cpf, notaManual};

/// A sale note with an access key that is neither a coupon nor written by hand: its items are in none of the file's
/// lists, and only its analytic lines and the sums of its taxes take from them. One whose key holds only blanks is
/// read whole. The walk's statements of items tell the two kinds apart by the same expression.
constexpr char notaComChave[] = "iif(trim(d.chave_nfe) <> '' and (d.coo > 0) is not true and "
                                "(d.notamanual is null or d.notamanual = 'N'), 1, 0)";
constexpr ColunaDoDocumento soDoAnalitico[] = {
    {notaComChave, [](Leitor& l, Documento&) { l.soDoAnalitico = l.Inteiro() == 1; }}};
constexpr auto doPedidoSemCupons = Juntas(pedidoNoArquivoAntes, valoresDaNota, pedidoSemCuponsDepois, soDoAnalitico);

/// What a C460 takes of a coupon, and a coupon's items' declaration, with its cash desk, which with its COO tells
/// which coupon it is.
constexpr ColunaDoDocumento doCupom[] = {id,        diaDoPedido,    coo, caixa,  total, desconto,
                                         acrescimo, outrasDespesas, pis, cofins, cpf,   consumidor};

// The items' columns.
constexpr ColunaDoItem descricao{"i.descricao", [](Leitor& l, Item& i) { i.descricao = l.Comum(); }};
constexpr ColunaDoItem cfop{"i.cfop", [](Leitor& l, Item& i) { i.cfop = l.Cfop(); }};
constexpr ColunaDoItem quantidade{"i.quantidade", [](Leitor& l, Item& i) { i.quantidade = l.Real(); }};
constexpr ColunaDoItem totalDoItem{"i.valor_total", [](Leitor& l, Item& i) { i.total = l.Moeda(); }};
constexpr ColunaDoItem cstIcms{"i.cst", [](Leitor& l, Item& i) { i.icms.cst = l.Cst(); }};
constexpr ColunaDoItem aliquotaIcms{"i.aliq_icms", [](Leitor& l, Item& i) { i.icms.aliquota = l.Moeda(); }};
constexpr ColunaDoItem valorPis{"i.valor_pis", [](Leitor& l, Item& i) { i.pis.valor = l.Moeda(); }};
constexpr ColunaDoItem valorCofins{"i.valor_cofins", [](Leitor& l, Item& i) { i.cofins.valor = l.Moeda(); }};
constexpr ColunaDoItem barras{"i.ean13", [](Leitor& l, Item& i) { i.ean13 = l.Comum(); }};
constexpr ColunaDoItem csosn{"i.csosn", [](Leitor& l, Item& i) { i.csosn = l.Comum(); }};
constexpr ColunaDoItem descontoDoItem{"i.desconto", [](Leitor& l, Item& i) { i.desconto = l.Moeda(); }};

template <Tributo Item::*tributo>
void Base(Leitor& l, Item& i)
{
    (i.*tributo).base = l.Moeda();
}
template <Tributo Item::*tributo>
void Aliquota(Leitor& l, Item& i)
{
    (i.*tributo).aliquota = l.Moeda();
}
template <Tributo Item::*tributo>
void DoTributo(Leitor& l, Item& i)
{
    (i.*tributo).valor = l.Moeda();
}
template <Tributo Item::*tributo>
void Cst(Leitor& l, Item& i)
{
    (i.*tributo).cst = l.Comum();
}

constexpr ColunaDoItem bruto{"i.valor", // after the quantity
                             [](Leitor& l, Item& i) { i.bruto = Currency(i.quantidade * l.Real()); }};
constexpr ColunaDoItem baseIcmsDoItem{"i.base_icms", Base<&Item::icms>};
constexpr ColunaDoItem icmsDoItem{"i.valor_icms", DoTributo<&Item::icms>};
constexpr ColunaDoItem baseStDoItem{"i.base_icms_st", Base<&Item::st>};
constexpr ColunaDoItem stDoItem{"i.valor_icms_st", DoTributo<&Item::st>};
constexpr ColunaDoItem cstIpi{"i.cst_ipi", Cst<&Item::ipi>};
constexpr ColunaDoItem baseIpi{"i.base_ipi", Base<&Item::ipi>};
constexpr ColunaDoItem ipiDoItem{"i.valor_ipi", DoTributo<&Item::ipi>};

/// A note's item, as purchases and orders have it. A purchase's bar code is its product's. The line's unit is only a
/// cash desk's day's in profile B, whose coupons are orders; a note's registers take the product's.
constexpr ColunaDoItem daNota[] = {descricao,
                                   cfop,
                                   quantidade,
                                   bruto,
                                   descontoDoItem,
                                   totalDoItem,
                                   cstIcms,
                                   baseIcmsDoItem,
                                   aliquotaIcms,
                                   icmsDoItem,
                                   baseStDoItem,
                                   {"i.aliq_icms_st", Aliquota<&Item::st>},
                                   stDoItem,
                                   cstIpi,
                                   baseIpi,
                                   {"i.aliq_ipi", Aliquota<&Item::ipi>},
                                   ipiDoItem,
                                   {"i.cst_pis", Cst<&Item::pis>},
                                   {"i.base_pis", Base<&Item::pis>},
                                   {"i.aliq_pis", Aliquota<&Item::pis>},
                                   valorPis,
                                   {"i.cst_cofins", Cst<&Item::cofins>},
                                   {"i.base_cofins", Base<&Item::cofins>},
                                   {"i.aliq_cofins", Aliquota<&Item::cofins>},
                                   valorCofins};

/// The expenses that a supplier's note gives each item.
constexpr ColunaDoItem despesasDoItem[] = {{"i.valor_frete", [](Leitor& l, Item& i) { i.frete = l.Moeda(); }},
                                           {"i.valor_seguro", [](Leitor& l, Item& i) { i.seguro = l.Moeda(); }},
                                           {"i.valor_outros", [](Leitor& l, Item& i) { i.outros = l.Moeda(); }}};
constexpr auto doItemDaCompra = Juntas(daNota, despesasDoItem);

constexpr ColunaDoItem unidade{"i.unidade", [](Leitor& l, Item& i) { i.unidade = l.Comum(); }};
/// The unit, the bar code, and the ISS rate of a service's item.
constexpr ColunaDoItem todasDoPedido[] = {
    unidade, barras, csosn, {"i.aliq_iss", [](Leitor& l, Item& i) { i.iss.aliquota = l.Moeda(); }}};
constexpr auto doItemDoPedido = Juntas(daNota, todasDoPedido);
/// The ICMS/IPI file declares no service.
constexpr ColunaDoItem unidadeEBarras[] = {unidade, barras, csosn};
constexpr auto doItemDoPedidoNoArquivo = Juntas(daNota, unidadeEBarras);
constexpr ColunaDoItem soBarras[] = {barras, csosn};
constexpr auto doItemDoPedidoSemCupons = Juntas(daNota, soBarras);

/// What a sale note's analytic lines, the ICMS and IPI that they add up and block E's IPI take of its items: all that
/// the file takes of a note that has an access key, which lists no item of its own.
constexpr ColunaDoItem doAnalitico[] = {cfop,         quantidade, bruto,          descontoDoItem, totalDoItem,
                                        cstIcms,      csosn,      baseIcmsDoItem, aliquotaIcms,   icmsDoItem,
                                        baseStDoItem, stDoItem,   cstIpi,         baseIpi,        ipiDoItem};

/// What a reduction's registers take of a coupon's items.
constexpr ColunaDoItem doItemDeCupom[] = {descricao, cfop,         quantidade, totalDoItem, cstIcms,
                                          csosn,     aliquotaIcms, valorPis,   valorCofins};

constexpr char colunasDoParticipante[] = "nome, cnpj_cpf, insc_rg, codcidade, endereco, num_end, bairro_end, uf_end";

QString CodigoDoParticipante(int contato, Operacao operacao)
{
    return (operacao == Operacao::Entrada ? 'F' : 'C') + ZerosEsquerda(contato, 5);
}

/// `linha` does not exist for a document without a contact.
Participante LeParticipante(const Row& linha, int contato, Operacao operacao)
{
    return {.codigo = CodigoDoParticipante(contato, operacao),
            .nome = Aparado(linha.At(0)),
            .cnpjCpf = Aparado(linha.At(1)),
            .inscricao = Aparado(linha.At(2)),
            .endereco = Aparado(linha.At(4)),
            .numero = Aparado(linha.At(5)),
            .bairro = Aparado(linha.At(6)),
            .uf = linha.At(7).Text(),
            .municipio = linha.At(3)};
}

} // namespace

/// Where the tables of purchases and of orders differ, and which of their columns a reading takes.
struct Movimento::Origem {
    Operacao operacao;
    QString tabela, chaveDosItens, data, condicao;
    std::span<const ColunaDoDocumento> cabecalhos;
    std::span<const ColunaDoItem> itens;
    /// Whether the headers name a contact, whose participant each document gets.
    bool participantes = true;
    /// Of a walk that reads its items through their documents: the items of the documents for which the expression
    /// `soAnalitico` on `d`, one of the headers' columns, is 1 bring only these columns.
    std::span<const ColunaDoItem> itensDoAnalitico = {};
    const char* soAnalitico = nullptr;

    QString Filtro() const { return Filtro(data); }
    /// `dia` is the column of the document's day, or an expression of it that keeps the database from its index.
    QString Filtro(const QString& dia) const
    {
        return " where " + NoPeriodo(dia) + " and d.idempresa = :empresa and d.cancelado = 'N'" + condicao;
    }
    QString ForaDoIndiceDoDia() const { return data + " + 0"; }

    QString Cabecalhos() const { return "select " + Selecionadas(cabecalhos) + " from " + tabela + " d"; }
    QString ColunasDosItens() const { return Selecionadas(itens); }
};

/// A walk's windows: the values of `coluna` run from the least to the greatest that the period's documents have, so
/// many at a time, and each window's documents go out in the order of that column and then of their ids.
struct Movimento::Recorte {
    QString coluna = "d.id";
    int Documento::*ordem = &Documento::id;
    /// Of columns without an index, as each window's query gives its rows through the index of `coluna` alone.
    QString condicao = {};
    Params parametros = {};
    /// Values of `coluna` that the walk keeps to, which its index finds. Without them, the index of the day does.
    std::optional<std::pair<qint64, qint64>> faixa = {};
    qint64 largura = 2000;
    /// The window's items through their documents, for documents scattered among others.
    bool itensPorJuncao = false;
};

Movimento::Origem Movimento::DeCompras()
{
    return {Operacao::Entrada,         "compras", "i.idcompra",  "d.data_compra",
            " and d.nota is not null", daCompra,  doItemDaCompra};
}

Movimento::Origem Movimento::DePedidos()
{
    return {Operacao::Saida, "pedido", "i.idpedido", "d.data_entrega", "", doPedido, doItemDoPedido};
}

Movimento::Origem Movimento::DePedidosNoArquivo()
{
    Origem origem = DePedidos();
    origem.cabecalhos = doPedidoNoArquivo;
    origem.itens = doItemDoPedidoNoArquivo;
    return origem;
}

Movimento::Origem Movimento::DePedidosSemCupons()
{
    Origem origem = DePedidos();
    origem.cabecalhos = doPedidoSemCupons;
    origem.itens = doItemDoPedidoSemCupons;
    origem.itensDoAnalitico = doAnalitico;
    origem.soAnalitico = notaComChave;
    return origem;
}

Movimento::Origem Movimento::DeCupons()
{
    Origem origem = DePedidos();
    origem.cabecalhos = doCupom;
    origem.itens = doItemDeCupom;
    origem.participantes = false;
    return origem;
}

Movimento::Movimento(Connection& db, int empresa, bool comRegime) : db_(db), empresa_(empresa)
{
    // "0 - Simples Nacional"; the other regimes charge ICMS as a normal company does.
    const Row daEmpresa = db.SelectRow("select crt, uf from empresa where id = :empresa", {{"empresa", empresa}});
    if (comRegime)
        simplesNacional_ = !daEmpresa["CRT"].IsNull() && daEmpresa["CRT"].Int() == 0;
    uf_ = daEmpresa["UF"].Text().trimmed();
    for (const Row& linha :
         db.Select("select id, descricao, unidade, ean13, codigo_ncm, aliquota_icms, preco_compra, combustivel, "
                   "bens_consumo, idprodprincipal, vidautil_meses, prod_finalidade, csosn_interno from produtos"))
        produtos_.emplace(linha["ID"].Int(), LeProduto(linha));
    for (const Row& linha : db.Select("select id, apropriar_icms_ap, tipo, modelo, serie, cfop from classificacao"))
        classificacoes_.insert(linha.At(0).Int(),
                               {linha.At(1).Text(), linha.At(2).Int(), linha.At(3).Text().trimmed(),
                                linha.At(4).Text().trimmed(), SomenteNumeros(linha.At(5).Text()).toInt()});

    // Ids drawn one after another fill their range; scattered ones would make the index mostly empty.
    int maior = -1;
    for (const int id : produtos_ | std::views::keys)
        maior = std::max(maior, id);
    if (maior >= 0 && maior < 4 * std::ssize(produtos_) + 1024) {
        porId_.resize(maior + 1);
        for (const auto& [id, produto] : produtos_) {
            if (id >= 0)
                porId_[id] = &produto;
        }
    }
}

/// As a document of the operation names the contact.
std::function<const Participante&(int)> Movimento::DoContato(Operacao operacao) const
{
    return [this, operacao](int contato) -> const Participante& {
        auto& conhecidos = operacao == Operacao::Entrada ? fornecedores_ : clientes_;
        auto conhecido = conhecidos.find(contato);
        if (conhecido == conhecidos.end() && ConheceDoOutroLado(operacao, contato))
            conhecido = conhecidos.find(contato);
        if (conhecido == conhecidos.end()) {
            const Row linha = db_.SelectRow(QString("select %1 from contato where id = :id").arg(colunasDoParticipante),
                                            {{"id", contato}});
            conhecido = conhecidos.insert(contato, LeParticipante(linha, contato, operacao));
        }
        return *conhecido;
    };
}

/// A contact that the other operation's documents have named is the same participant with the operation's code: a
/// shop's customers are often its suppliers too, and each is read once.
bool Movimento::ConheceDoOutroLado(Operacao operacao, int contato) const
{
    const bool entrada = operacao == Operacao::Entrada;
    const auto doOutro = (entrada ? clientes_ : fornecedores_).constFind(contato);
    if (doOutro == (entrada ? clientes_ : fornecedores_).cend())
        return false;
    Participante participante = *doOutro;
    participante.codigo = CodigoDoParticipante(contato, operacao);
    (entrada ? fornecedores_ : clientes_).insert(contato, std::move(participante));
    return true;
}

/// The participants of those contacts that are not yet known, read together: a month's first windows meet most of its
/// participants, and a statement for each would cost as much as reading some forty rows. A contact that the table
/// lacks is left to DoContato.
void Movimento::ConheceContatos(Operacao operacao, std::vector<int> contatos) const
{
    auto& conhecidos = operacao == Operacao::Entrada ? fornecedores_ : clientes_;
    std::erase_if(contatos,
                  [&](int contato) { return conhecidos.contains(contato) || ConheceDoOutroLado(operacao, contato); });
    std::ranges::sort(contatos);
    const auto repetidos = std::ranges::unique(contatos);
    contatos.erase(repetidos.begin(), repetidos.end());

    constexpr qsizetype porLeitura = 256;
    for (qsizetype inicio = 0; inicio < std::ssize(contatos); inicio += porLeitura) {
        QStringList ids;
        for (const int contato :
             std::span(contatos).subspan(inicio, std::min(porLeitura, std::ssize(contatos) - inicio)))
            ids << QString::number(contato);
        for (const Row& linha : db_.Select(
                 QString("select %1, id from contato where id in (%2)").arg(colunasDoParticipante, ids.join(", ")))) {
            const int contato = linha.At(8).Int();
            conhecidos.insert(contato, LeParticipante(linha, contato, operacao));
        }
    }
}

/// A sale of the Simples Nacional is declared under its CSOSN, which no other code stands for: the line's, or else
/// its product's.
QString Movimento::CsosnDoItem(const Documento& documento, const Item& item)
{
    if (!item.csosn.trimmed().isEmpty())
        return item.csosn.trimmed();
    if (!item.produto->csosn.isEmpty())
        return item.produto->csosn;
    const QString venda = documento.Numerado() ? "no documento " + documento.numero.Text() + " de " : "na venda de ";
    throw Recusa(QString("O produto %1 - %2 não tem CSOSN %3%4, e a empresa é do Simples Nacional. Informe o CSOSN no "
                         "cadastro do produto.")
                     .arg(item.produto->codigo, item.produto->descricao, venda, FormatarData(documento.data)));
}

void Movimento::Conclui(Documento& documento) const
{
    if (simplesNacional_) {
        for (Item& item : documento.itens) {
            if (!documento.Entrada() && !documento.davDeServico)
                item.icms.cst = CsosnDoItem(documento, item);
            item.icms.base = item.icms.aliquota = item.icms.valor = Currency();
        }
    }
    Rateia(documento);
    if (documento.Entrada() && ModeloDeTransporte(documento.Modelo()))
        documento.transporte = TransporteDe(documento);
}

/// The bill's ICMS is what the purchase keeps of it, which a company of the Simples Nacional does not credit. Its
/// situation follows from it: taxed whole, on a reduced base, or neither. Its CFOP is the acquisition of transport
/// that the shop's operation gives, within the state or from another, as its classification tells that operation.
Transporte Movimento::TransporteDe(const Documento& compra) const
{
    Transporte transporte{.valor = compra.total};
    if (!simplesNacional_ && compra.icms.valor > 0) {
        transporte.base = compra.icms.base;
        transporte.aliquota = compra.icms.aliquota;
        transporte.icms = compra.icms.valor;
        transporte.reducao = std::max(transporte.valor - transporte.base, Currency());
    }
    transporte.cst = transporte.icms == 0     ? QStringLiteral("090")
                     : transporte.reducao > 0 ? QStringLiteral("020")
                                              : QStringLiteral("000");
    const QString uf = compra.participante.uf.trimmed();
    const bool noEstado = uf.isEmpty() || uf_.isEmpty() || uf.compare(uf_, Qt::CaseInsensitive) == 0;
    const Cfop* daClassificacao = ProcurarCfop(compra.classificacao.cfop);
    const OperacaoDoComprador operacao = daClassificacao && daClassificacao->Direcao() == DirecaoDoCfop::Entrada
                                             ? OperacaoDaEntrada(daClassificacao->codigo)
                                             : OperacaoDoComprador::Comercializacao;
    transporte.cfop = QString::number(CfopDeEntrada(noEstado ? 5353 : 6353, operacao));
    return transporte;
}

const Produto& Movimento::ProdutoDe(int id) const
{
    if (id >= 0 && id < std::ssize(porId_) && porId_[id])
        return *porId_[id];
    const auto achado = produtos_.find(id);
    if (achado == produtos_.end())
        throw Erro(QString("O produto %1 não foi encontrado no cadastro.").arg(id));
    return achado->second;
}

Documentos Movimento::Compras(const Periodo& periodo) const
{
    return Le(DeCompras(), periodo);
}

Documentos Movimento::Pedidos(const Periodo& periodo) const
{
    return Le(DePedidos(), periodo);
}

void Movimento::PercorreCompras(const Periodo& periodo, const PorDocumento& documento, const Contagem& contagem) const
{
    Percorre(DeCompras(), periodo, {}, documento, contagem);
}

namespace {

/// A coupon without a note number.
constexpr char cupomAvulso[] = "d.numero_doc is null and d.coo > 0";

/// Ranges of COOs joined into one condition, beyond which the statement would grow too long.
constexpr qsizetype maisFaixasDeReducoes = 64;

} // namespace

/// A loose coupon that the reductions of the period give, as PercorreCupons finds it. The reductions are few and a
/// cash desk's follow one another, so their COOs come as a few ranges that each coupon is held against: a subquery
/// would look through the period's reductions once for each coupon.
Movimento::Condicao Movimento::DasReducoes(const Periodo& periodo) const
{
    struct FaixaDeCoos {
        QString caixa;
        qint64 primeiro, ultimo;
    };
    std::vector<FaixaDeCoos> faixas;
    for (const Row& reducao :
         db_.Select("select m.caixa, m.coo_inicial, m.coo_final from registro60m m where m.idempresa = :empresa and " +
                        NoPeriodo("m.data_movimento") +
                        " and m.caixa is not null and m.coo_inicial is not null and m.coo_final is not null "
                        "order by m.caixa, m.coo_inicial",
                    ParametrosDe(empresa_, periodo))) {
        const FaixaDeCoos faixa{reducao.At(0).Text(), reducao.At(1).Int64(), reducao.At(2).Int64()};
        if (faixa.primeiro > faixa.ultimo)
            continue; // holds no COO
        if (!faixas.empty() && faixas.back().caixa == faixa.caixa && faixa.primeiro <= faixas.back().ultimo + 1)
            faixas.back().ultimo = std::max(faixas.back().ultimo, faixa.ultimo);
        else
            faixas.push_back(faixa);
    }

    if (std::ssize(faixas) > maisFaixasDeReducoes)
        return {QString("d.ccf > 0 and exists (select 1 from registro60m m where m.idempresa = d.idempresa and "
                        "m.caixa = d.caixa and d.coo between m.coo_inicial and m.coo_final and %1)")
                    .arg(NoPeriodo("m.data_movimento")),
                {}};
    QStringList alternativas;
    Params parametros;
    for (qsizetype i = 0; i < std::ssize(faixas); ++i) {
        alternativas << QString("d.caixa = :caixaDaReducao%1 and d.coo between :primeiroDaReducao%1 and "
                                ":ultimoDaReducao%1")
                            .arg(i);
        parametros.push_back({QString("caixaDaReducao%1").arg(i), faixas[i].caixa});
        parametros.push_back({QString("primeiroDaReducao%1").arg(i), faixas[i].primeiro});
        parametros.push_back({QString("ultimoDaReducao%1").arg(i), faixas[i].ultimo});
    }
    if (alternativas.isEmpty())
        return {"false", {}};
    // "is true": a coupon without a cash desk or a COO is in no reduction, as the subquery finds.
    return {"d.ccf > 0 and (" + alternativas.join(" or ") + ") is true", parametros};
}

/// Of the orders that the walk gives, in the terms of the orders' table `d`; empty for all of them.
Movimento::Condicao Movimento::CondicaoDos(QuaisPedidos quais, const Periodo& periodo) const
{
    switch (quais) {
    case QuaisPedidos::Todos: return {};
    case QuaisPedidos::SemCuponsAvulsos: return {QString("not (%1)").arg(cupomAvulso), {}};
    case QuaisPedidos::CuponsAvulsosForaDasReducoes: {
        Condicao foraDasReducoes = DasReducoes(periodo);
        foraDasReducoes.texto = QString("%1 and not (%2)").arg(cupomAvulso, foraDasReducoes.texto);
        return foraDasReducoes;
    }
    }
    return {};
}

void Movimento::PercorrePedidos(const Periodo& periodo, const PorDocumento& documento, const Contagem& contagem,
                                QuaisPedidos quais) const
{
    Percorre(quais == QuaisPedidos::CuponsAvulsosForaDasReducoes ? DeCupons() : DePedidosNoArquivo(), periodo,
             RecorteDos(quais, CondicaoDos(quais, periodo)), documento, contagem);
}

/// The period's orders are read once for the bounds of both walks, through the index of the day.
void Movimento::PercorrePedidosECuponsAvulsos(const Periodo& periodo, const PorDocumento& pedido,
                                              const Contagem& contagem, const PorDocumento& cupomAvulso) const
{
    const Origem origem = DePedidosSemCupons();
    const Condicao pedidos = CondicaoDos(QuaisPedidos::SemCuponsAvulsos, periodo);
    const Condicao avulsos = CondicaoDos(QuaisPedidos::CuponsAvulsosForaDasReducoes, periodo);
    Params parametros = ParametrosDe(empresa_, periodo);
    parametros.insert(parametros.end(), avulsos.parametros.begin(), avulsos.parametros.end());
    const Row limites = db_.SelectRow(QString("select min(iif(%1, d.id, null)), max(iif(%1, d.id, null)), "
                                              "sum(iif(%1, 1, 0)), min(iif(%2, d.id, null)), max(iif(%2, d.id, null)) "
                                              "from %3 d")
                                              .arg(pedidos.texto, avulsos.texto, origem.tabela) +
                                          origem.Filtro(),
                                      parametros);
    const auto faixa = [&](int primeira, qint64 total) -> Limites {
        if (limites.At(primeira).IsNull())
            return {};
        return Faixa{limites.At(primeira).Int64(), limites.At(primeira + 1).Int64(), total};
    };
    Percorre(origem, periodo, RecorteDos(QuaisPedidos::SemCuponsAvulsos, pedidos), pedido, contagem,
             faixa(0, limites.At(2).Int64()));
    Percorre(DeCupons(), periodo, RecorteDos(QuaisPedidos::CuponsAvulsosForaDasReducoes, avulsos), cupomAvulso, {},
             faixa(3, 0));
}

Movimento::Recorte Movimento::RecorteDos(QuaisPedidos quais, const Condicao& condicao)
{
    // The other orders lie among them, so their items come through their documents.
    return {.condicao = condicao.texto.isEmpty() ? QString() : " and " + condicao.texto,
            .parametros = condicao.parametros,
            .itensPorJuncao = quais == QuaisPedidos::SemCuponsAvulsos};
}

void Movimento::PercorreCupons(const Periodo& periodo, const QString& caixa, int primeiro, int ultimo,
                               const PorDocumento& cupom) const
{
    Percorre(DeCupons(), periodo,
             {.coluna = "d.coo",
              .ordem = &Documento::coo,
              .condicao = " and d.caixa = :caixa and d.ccf > 0",
              .parametros = {{"caixa", caixa}},
              .faixa = std::pair<qint64, qint64>(std::max(primeiro, 1), ultimo),
              .itensPorJuncao = true},
             cupom, {});
}

/// The documents that `sql` answers, in the order of their ids: sorting here spares the database a sort of these wide
/// rows, which mostly come in that order already. Their participants are read once the rows have all been fetched,
/// as the cursor stays open meanwhile.
Documentos Movimento::LeCabecalhos(const Origem& origem, const QString& sql, const Params& parametros, Textos& comum,
                                   qsizetype* soDoAnalitico, qsizetype previstos) const
{
    Documentos documentos;
    std::vector<int> contatos;
    documentos.reserve(previstos);
    contatos.reserve(previstos);
    db_.ForEach(sql, parametros, [&](const FetchedRow& linha) {
        Documento& documento = documentos.emplace_back();
        documento.operacao = origem.operacao;
        Leitor leitor(linha, 0, comum, &classificacoes_);
        LeColunas(origem.cabecalhos, leitor, documento);
        contatos.push_back(leitor.contato);
        if (soDoAnalitico)
            *soDoAnalitico += leitor.soDoAnalitico;
    });
    if (!std::ranges::is_sorted(documentos, {}, &Documento::id)) {
        std::vector<size_t> ordem(documentos.size());
        std::iota(ordem.begin(), ordem.end(), size_t{0});
        std::ranges::sort(ordem, {}, [&](size_t posicao) { return documentos[posicao].id; });
        Documentos ordenados;
        std::vector<int> seus;
        ordenados.reserve(documentos.size());
        for (const size_t posicao : ordem) {
            ordenados.push_back(std::move(documentos[posicao]));
            seus.push_back(contatos[posicao]);
        }
        documentos = std::move(ordenados);
        contatos = std::move(seus);
    }

    // Before any item points at them.
    if (!origem.participantes)
        return documentos;
    ConheceContatos(origem.operacao, contatos);
    const auto participante = DoContato(origem.operacao);
    for (size_t i = 0; i < documentos.size(); ++i)
        documentos[i].participante = participante(contatos[i]);
    return documentos;
}

Documentos Movimento::Le(const Origem& origem, const Periodo& periodo) const
{
    Textos comum;
    Documentos documentos =
        LeCabecalhos(origem, origem.Cabecalhos() + origem.Filtro(), ParametrosDe(empresa_, periodo), comum);
    LeItens(origem, documentos, comum);
    for (Documento& documento : documentos)
        Conclui(documento);
    return documentos;
}

/// The least and greatest values of the walk's column among its documents, and how many they are. A range of values
/// that need not be counted is itself the bounds: a reduction's COOs are its coupons', and its empty windows cost
/// a look into the index each, where the query would read every coupon.
Movimento::Limites Movimento::LimitesDe(const Origem& origem, const Periodo& periodo, const Recorte& recorte,
                                        bool contados) const
{
    if (recorte.faixa && !contados)
        return Faixa{recorte.faixa->first, recorte.faixa->second, 0};

    QString sql = QString("select min(%1), max(%1), count(*) from %2 d").arg(recorte.coluna, origem.tabela);
    Params daFaixa = ParametrosDe(empresa_, periodo);
    daFaixa.insert(daFaixa.end(), recorte.parametros.begin(), recorte.parametros.end());
    if (recorte.faixa) {
        sql += origem.Filtro(origem.ForaDoIndiceDoDia()) + recorte.condicao +
               QString(" and %1 between :primeiroDaFaixa and :ultimoDaFaixa").arg(recorte.coluna);
        daFaixa.push_back({"primeiroDaFaixa", recorte.faixa->first});
        daFaixa.push_back({"ultimoDaFaixa", recorte.faixa->second});
    } else {
        sql += origem.Filtro() + recorte.condicao;
    }
    const Row limite = db_.SelectRow(sql, daFaixa);
    if (limite.At(0).IsNull())
        return {};
    return Faixa{limite.At(0).Int64(), limite.At(1).Int64(), limite.At(2).Int64()};
}

/// The walk's bounds come through the index of the day, or of the column within its range; each window's headers
/// through the index of the column alone, as the day's would give the whole period's for each window.
void Movimento::Percorre(const Origem& origem, const Periodo& periodo, const Recorte& recorte,
                         const PorDocumento& documento, const Contagem& contagem) const
{
    Percorre(origem, periodo, recorte, documento, contagem, LimitesDe(origem, periodo, recorte, bool(contagem)));
}

void Movimento::Percorre(const Origem& origem, const Periodo& periodo, const Recorte& recorte,
                         const PorDocumento& documento, const Contagem& contagem, const Limites& limites) const
{
    Params parametros = ParametrosDe(empresa_, periodo);
    parametros.insert(parametros.end(), recorte.parametros.begin(), recorte.parametros.end());
    if (!limites)
        return;
    qint64 feitos = 0;
    if (contagem)
        contagem(feitos, limites->total);

    const QString filtro = origem.Filtro(origem.ForaDoIndiceDoDia()) + recorte.condicao +
                           QString(" and %1 between :desde and :ate").arg(recorte.coluna);
    const QString sql = origem.Cabecalhos() + filtro;
    // "d.id + 0" keeps the window's documents first, whatever the database guesses of the tables' sizes: it can look
    // up the items of each document, never the document of each item.
    const auto juncao = [&](std::span<const ColunaDoItem> colunas) {
        return QString("select i.id, %1, i.idproduto, %2 from %3 d join %3_itens i on %1 = d.id + 0")
                   .arg(origem.chaveDosItens, Selecionadas(colunas), origem.tabela) +
               filtro + " and i.cancelado is distinct from 'S'";
    };
    const bool emDuas = recorte.itensPorJuncao && origem.soAnalitico;
    const QString itensCompletos = !recorte.itensPorJuncao ? QString()
                                   : emDuas ? juncao(origem.itens) + QString(" and %1 = 0").arg(origem.soAnalitico)
                                            : juncao(origem.itens);
    const QString itensDoAnalitico =
        emDuas ? juncao(origem.itensDoAnalitico) + QString(" and %1 = 1").arg(origem.soAnalitico) : QString();
    const qint64 ultimo = limites->ultimo;
    qsizetype previstos = 0; // a window's documents, as many as the window before had
    for (qint64 desde = limites->primeiro; desde <= ultimo; desde += recorte.largura) {
        Params daJanela = parametros;
        daJanela.push_back({"desde", desde});
        daJanela.push_back({"ate", std::min(desde + recorte.largura - 1, ultimo)});
        Textos comum;
        qsizetype soDoAnalitico = 0;
        Documentos documentos = LeCabecalhos(origem, sql, daJanela, comum, &soDoAnalitico, previstos);
        previstos = std::ssize(documentos);
        if (documentos.empty())
            continue;
        // Each document's items come from one statement, which runs only when the window has such documents.
        if (!recorte.itensPorJuncao)
            LeItens(origem, documentos, comum);
        else if (soDoAnalitico < std::ssize(documentos))
            DistribuiItens(origem, false, itensCompletos, daJanela, documentos, comum);
        if (soDoAnalitico > 0)
            DistribuiItens(origem, true, itensDoAnalitico, daJanela, documentos, comum);

        std::vector<const Documento*> emOrdem;
        for (Documento& lido : documentos) {
            Conclui(lido);
            emOrdem.push_back(&lido);
        }
        if (recorte.ordem != &Documento::id) // which they are in
            std::ranges::stable_sort(emOrdem, {}, [&](const Documento* lido) { return lido->*recorte.ordem; });
        for (const Documento* lido : emOrdem) {
            documento(*lido);
            if (contagem)
                contagem(++feitos, limites->total);
        }
    }
}

/// The items of the documents, which are in the order of their ids, by ranges of ids: a shop's documents of one
/// period nearly fill their range, which the index of the items gives in one walk, where a join would look up each
/// document's items on its own. A range ends where many ids of other documents would lie in it, and is kept short,
/// so that a month's raw rows are never all in memory.
void Movimento::LeItens(const Origem& origem, Documentos& documentos, Textos& comum) const
{
    constexpr int maiorLacuna = 16;
    constexpr qsizetype documentosPorLeitura = 2000;
    const QString sql = QString("select i.id, %1, i.idproduto, %2 from %3_itens i where %1 between :primeiro and "
                                ":ultimo and i.cancelado is distinct from 'S'")
                            .arg(origem.chaveDosItens, origem.ColunasDosItens(), origem.tabela);

    for (auto inicio = documentos.begin(); inicio != documentos.end();) {
        auto fim = std::next(inicio);
        while (fim != documentos.end() && fim - inicio < documentosPorLeitura &&
               fim->id - std::prev(fim)->id <= maiorLacuna)
            ++fim;
        const std::span<Documento> faixa(inicio, fim);
        inicio = fim;
        DistribuiItens(origem, false, sql, {{"primeiro", faixa.front().id}, {"ultimo", faixa.back().id}}, faixa, comum);
    }
}

/// Gives each document, of those in the order of their ids, its items among the rows that `sql` answers, which may
/// hold others'. Each row is read as it is fetched, and only when its document is among them.
void Movimento::DistribuiItens(const Origem& origem, bool doAnalitico, const QString& sql, const Params& parametros,
                               std::span<Documento> documentos, Textos& comum) const
{
    const std::span<const ColunaDoItem> colunas = doAnalitico ? origem.itensDoAnalitico : origem.itens;
    struct Chegada {
        qsizetype documento;
        qint64 item;
    };
    std::vector<Chegada> chegadas;
    std::vector<qint64> ultimoItem(documentos.size(), std::numeric_limits<qint64>::min());
    std::vector<bool> foraDeOrdem(documentos.size());
    const Documento* anterior = nullptr;
    qsizetype previstos = 1;
    auto documento = documentos.end();
    db_.ForEach(sql, parametros, [&](const FetchedRow& linha) {
        // A range holds other documents too: cancelled ones, other companies' and other days'.
        const qint64 id = linha.Int64(1);
        // A document's items mostly come together.
        if (documento == documentos.end() || documento->id != id)
            documento = std::ranges::lower_bound(documentos, id, {}, &Documento::id);
        if (documento == documentos.end() || documento->id != id)
            return;
        const qsizetype indice = documento - documentos.begin();
        const qint64 idDoItem = linha.Int64(0);
        if (idDoItem < ultimoItem[indice])
            foraDeOrdem[indice] = true;
        ultimoItem[indice] = idDoItem;
        chegadas.push_back({indice, idDoItem});

        // A shop's documents have about as many items as each other: each takes room for as many as the one before.
        if (documento->itens.empty()) {
            if (anterior)
                previstos = std::max<qsizetype>(anterior->itens.size(), 1);
            documento->itens.reserve(previstos);
            anterior = &*documento;
        }
        Item& item = documento->itens.emplace_back();
        item.documento = &*documento;
        item.produto = &ProdutoDe(static_cast<int>(linha.Int64(2)));
        Leitor leitor(linha, 3, comum);
        LeColunas(colunas, leitor, item);
        if (origem.operacao == Operacao::Entrada)
            item.ean13 = item.produto->ean13;
    });

    // Each document's items in the order of their ids, which the rows mostly come in already.
    if (std::ranges::none_of(foraDeOrdem, std::identity()))
        return;
    std::vector<std::vector<qint64>> ids(documentos.size());
    for (const Chegada& chegada : chegadas) {
        if (foraDeOrdem[chegada.documento])
            ids[chegada.documento].push_back(chegada.item);
    }
    for (size_t i = 0; i < documentos.size(); ++i) {
        if (!foraDeOrdem[i])
            continue;
        std::vector<size_t> ordem(ids[i].size());
        std::iota(ordem.begin(), ordem.end(), size_t{0});
        std::ranges::sort(ordem, {}, [&](size_t posicao) { return ids[i][posicao]; });
        std::vector<Item> itens;
        itens.reserve(ordem.size());
        for (const size_t posicao : ordem)
            itens.push_back(std::move(documentos[i].itens[posicao]));
        documentos[i].itens = std::move(itens);
    }
}

Documentos Movimento::NotasDeConsumidor(const Periodo& periodo) const
{
    const Query linhas = db_.Select(
        "select r.data_emissao, r.num_ordem, r.modelo, r.serie, c.cnpj_cpf, r.idproduto, r.cfop, r.quantidade, "
        "r.total, r.cst, r.base_icms, r.aliq_icms, r.valor_icms, r.valor_pis, r.valor_cofins "
        "from registro61 r left join contato c on c.id = r.id_cliente where r.idempresa = :empresa and " +
            NoPeriodo("r.data_emissao") + " order by r.id",
        ParametrosDe(empresa_, periodo));

    Documentos notas;
    notas.reserve(linhas.ContaRegistros()); // the items point at them
    for (const Row& linha : linhas) {
        Documento& nota = notas.emplace_back();
        nota.data = linha["DATA_EMISSAO"].Date();
        nota.numero = linha["NUM_ORDEM"];
        nota.modelo = linha["MODELO"].Text();
        nota.serie = linha["SERIE"].Text();
        nota.cpfDoConsumidor = linha["CNPJ_CPF"].Text();

        Item& item = nota.itens.emplace_back();
        item.documento = &nota;
        item.produto = &ProdutoDe(linha["IDPRODUTO"].Int());
        item.descricao = item.produto->descricao;
        item.ean13 = item.produto->ean13;
        item.cfop = SomenteNumeros(linha["CFOP"].Text());
        item.quantidade = linha["QUANTIDADE"].Float();
        item.total = linha["TOTAL"].Money();
        item.icms = {Aparado(linha["CST"]), linha["BASE_ICMS"].Money(), linha["ALIQ_ICMS"].Money(),
                     linha["VALOR_ICMS"].Money()};
        item.pis.valor = linha["VALOR_PIS"].Money();
        item.cofins.valor = linha["VALOR_COFINS"].Money();
    }
    return notas;
}

bool Documento::Regular() const
{
    if (status.isEmpty() || Autorizado())
        return true;
    // The authority answers with a code of three digits; a note imported without its protocol keeps none ("0"). The
    // shop received the supplier's note and books it as issued; its own notes stand only by the authority's answer.
    static const QRegularExpression resposta("^[1-9][0-9]{2}$");
    return Entrada() && !devolucao && !resposta.match(status).hasMatch();
}

Situacao Documento::SituacaoNaAutoridade() const
{
    if (Regular())
        return Situacao::Regular;
    // The authority's answers: cancelled (also by an event, or out of time), denied, and a number taken as unused.
    static const QStringList cancelados{"101", "135", "151", "155"}, denegados{"110", "301", "302", "303", "205"};
    if (cancelados.contains(status))
        return Situacao::Cancelado;
    if (denegados.contains(status))
        return Situacao::Denegado;
    if (status == u"102")
        return Situacao::Inutilizado;
    return Situacao::Recusado;
}

bool Documento::DeclaradoSemValores() const
{
    const Situacao situacao = SituacaoNaAutoridade();
    if (situacao == Situacao::Regular || situacao == Situacao::Recusado || !Numerado())
        return false;
    return !Entrada() || devolucao;
}

QString Documento::Modelo() const
{
    if (!chave.isEmpty())
        return ModeloDaChave();
    return classificacao.modelo.isEmpty() ? QStringLiteral("01") : classificacao.modelo;
}

bool ModeloDeTransporte(QStringView modelo)
{
    static const QStringList transporte{"07", "08", "8B", "09", "10", "11", "26", "27", "57", "63", "67"};
    return transporte.contains(modelo);
}

QString Documento::SerieDaChave() const
{
    if (chave.size() < 25)
        return serie;
    // Series 0 is a note without series.
    const QString daChave = chave.mid(22, 3);
    if (!std::ranges::all_of(daChave, EhDigito))
        return serie;
    return daChave == u"000" ? QString() : QString::number(daChave.toInt());
}

namespace {

Currency Positivo(Currency valor)
{
    return std::max(valor, Currency());
}

} // namespace

void Rateia(Documento& documento)
{
    std::vector<Item>& itens = documento.itens;
    if (itens.empty())
        return;
    Currency descontos, fretes, seguros, outros, ipi, st, baseSt, mercadorias;
    for (Item& item : itens) {
        descontos += item.desconto;
        fretes += item.frete;
        seguros += item.seguro;
        outros += item.outros;
        ipi += item.ipi.valor;
        st += item.st.valor;
        baseSt += item.st.base;
        mercadorias += item.Mercadoria();
        item.rateio = {.frete = item.frete, .seguro = item.seguro, .outros = item.outros};
    }
    const bool semSt = st == 0 && baseSt == 0;
    const std::pair<Currency, Currency Rateio::*> partes[] = {
        {documento.desconto == descontos ? Currency() : documento.desconto, &Rateio::desconto},
        {Positivo(documento.frete) - fretes, &Rateio::frete},
        {Positivo(documento.seguro) - seguros, &Rateio::seguro},
        {Positivo(documento.outros) + Positivo(documento.outrasDespesas) + Positivo(documento.acrescimo) - outros,
         &Rateio::outros},
        {ipi == 0 ? documento.ipi.valor : Currency(), &Rateio::ipi},
        {semSt ? documento.st.valor : Currency(), &Rateio::st},
        {semSt ? documento.st.base : Currency(), &Rateio::baseSt}};
    for (const auto& [valor, campo] : partes) {
        if (valor == 0)
            continue;
        Currency resto = valor;
        for (size_t i = 0; i + 1 < itens.size(); ++i) {
            const Currency parte =
                mercadorias == 0 ? Currency()
                                 : Currency::DeCentavos(Currency(valor.ToDouble() * itens[i].Mercadoria().ToDouble() /
                                                                 mercadorias.ToDouble())
                                                            .Centavos());
            itens[i].rateio.*campo += parte;
            resto -= parte;
        }
        itens.back().rateio.*campo += resto;
    }
}

QString NoPeriodo(const QString& coluna)
{
    return QString("%1 >= :inicio and %1 < :diaSeguinte").arg(coluna);
}

Params ParametrosDe(const Periodo& periodo)
{
    return {{"inicio", periodo.inicio}, {"diaSeguinte", periodo.fim.addDays(1)}};
}

Params ParametrosDe(int empresa, const Periodo& periodo)
{
    Params parametros = ParametrosDe(periodo);
    parametros.push_back({"empresa", empresa});
    return parametros;
}

} // namespace velvora::fiscal
