#include "fiscal/efd/movimento.h"

#include "base/erro.h"
#include "base/texto.h"

#include <QSet>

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

private:
    QSet<QString> vistos_;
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
            .finalidade = linha["PROD_FINALIDADE"].Text()};
}

Participante LeParticipante(const Row& linha, Operacao operacao, Movimento::Textos& comum)
{
    const auto aparado = [&](const char* coluna) { return comum(Aparado(linha[coluna])); };
    return {.codigo = comum((operacao == Operacao::Entrada ? 'F' : 'C') + ZerosEsquerda(linha["CONTATO"].Int(), 5)),
            .nome = aparado("NOME"),
            .cnpjCpf = aparado("CNPJ_CPF"),
            .inscricao = aparado("INSC_RG"),
            .endereco = aparado("ENDERECO"),
            .numero = aparado("NUM_END"),
            .bairro = aparado("BAIRRO_END"),
            .uf = comum(linha["UF_END"].Text()),
            .municipio = linha["CODCIDADE"]};
}

void LeDadosDoPedido(const Row& linha, Documento& pedido)
{
    pedido.modelo = linha["MODELO"].Text();
    pedido.coo = linha["COO"].Int();
    pedido.ccf = linha["CCF"].Int();
    pedido.caixa = linha["CAIXA"].Text();
    pedido.cpfDoConsumidor = Aparado(linha["CNPJCPF"]);
    pedido.nomeDoConsumidor = linha["CLIENTE"].Text();
    pedido.notaManual = linha["NOTAMANUAL"].Flag();
    pedido.davDeServico = !linha["NUMDAV"].IsNull() && linha["TIPO"].Int() == classificacaoDeServico;
    pedido.iss.valor = linha["VALOR_ISS"].Money();
    pedido.pis.base = linha["BASE_PIS"].Money();
    pedido.cofins.base = linha["BASE_COFINS"].Money();
}

Documento LeDocumento(const Row& linha, Operacao operacao, Movimento::Textos& comum)
{
    Documento documento;
    documento.id = linha["ID"].Int();
    documento.operacao = operacao;
    documento.data = linha["DIA"].Date();
    documento.numero = linha["NUMERO"];
    documento.chave = linha["CHAVE_NFE"].Text();
    documento.status = comum(Aparado(linha["STATUS_NFE"]));
    documento.participante = LeParticipante(linha, operacao, comum);
    documento.devolucao = linha["DEVOLUCAO"].Text() != u"N";
    documento.ativoImobilizado = linha["APROPRIAR_ICMS_AP"].Text() == u"S";
    documento.mercadoria = linha["APROPRIAR_ICMS_AP"].Text() == u"N";
    documento.planoDeContas = linha["CONTA"];
    documento.valor = linha["VALOR"].Money();
    documento.desconto = linha["DESCONTO"].Money();
    documento.acrescimo = linha["ACRESCIMO"].Money();
    documento.frete = linha["VALOR_FRETE"].Money();
    documento.seguro = linha["VALOR_SEGURO"].Money();
    documento.outros = linha["VALOR_OUTROS"].Money();
    documento.total = linha["VALOR_TOTAL"].Money();
    documento.icms.base = linha["BASE_ICMS"].Money();
    documento.icms.valor = linha["VALOR_ICMS"].Money();
    documento.st.base = linha["BASE_ICMS_ST"].Money();
    documento.st.valor = linha["VALOR_ICMS_ST"].Money();
    documento.ipi.valor = linha["VALOR_IPI"].Money();
    documento.pis.valor = linha["VALOR_PIS"].Money();
    documento.cofins.valor = linha["VALOR_COFINS"].Money();
    if (documento.Entrada())
        documento.centroDeCusto = linha["IDCENTROCUSTO"].Int();
    else
        LeDadosDoPedido(linha, documento);
    return documento;
}

// Items are by far the most numerous rows, so their columns are read in this order and not by name.
constexpr char colunasDoItem[] =
    "i.descricao, i.unidade, i.cfop, i.quantidade, i.valor, i.desconto, i.valor_total, "
    "i.reducao_base, i.cst, i.base_icms, i.aliq_icms, i.valor_icms, i.base_icms_st, i.aliq_icms_st, i.valor_icms_st, "
    "i.cst_ipi, i.base_ipi, i.aliq_ipi, i.valor_ipi, i.cst_pis, i.base_pis, i.aliq_pis, i.valor_pis, "
    "i.cst_cofins, i.base_cofins, i.aliq_cofins, i.valor_cofins";

void LeItem(const Value* coluna, Item& item, Movimento::Textos& comum)
{
    const auto texto = [&] { return comum(Aparado(*coluna++)); };
    const auto moeda = [&] { return coluna++->Money(); };
    const auto tributo = [&](QString cst) { return Tributo{std::move(cst), moeda(), moeda(), moeda()}; };

    item.descricao = texto();
    item.unidade = texto();
    item.cfop = comum(SomenteNumeros(texto()));
    item.quantidade = coluna++->Float();
    item.bruto = Currency(item.quantidade * coluna++->Float());
    item.desconto = moeda();
    item.total = moeda();
    item.reducaoDaBase = moeda();
    item.icms = tributo(texto());
    item.st = tributo({});
    item.ipi = tributo(texto());
    item.pis = tributo(texto());
    item.cofins = tributo(texto());
    if (item.documento->Entrada()) {
        item.ean13 = item.produto->ean13;
    } else {
        item.ean13 = texto();
        item.iss.aliquota = moeda();
    }
}

/// In the order of the first column. Sorting here spares the database a sort of these wide rows.
std::vector<const Row*> PorId(const Query& linhas)
{
    std::vector<const Row*> ordenadas;
    for (const Row& linha : linhas)
        ordenadas.push_back(&linha);
    std::ranges::sort(ordenadas, {}, [](const Row* linha) { return linha->Values().front().Int64(); });
    return ordenadas;
}

} // namespace

/// Where the tables of purchases and of orders differ.
struct Movimento::Origem {
    Operacao operacao;
    QString tabela, chaveDosItens, data, contato, condicao;
    QString colunas, colunasDoItem;

    QString Filtro() const
    {
        return " where " + NoPeriodo(data) + " and d.idempresa = :empresa and d.cancelado = 'N'" + condicao;
    }
};

Movimento::Movimento(Connection& db, int empresa) : db_(db), empresa_(empresa)
{
    for (const Row& linha :
         db.Select("select id, descricao, unidade, ean13, codigo_ncm, aliquota_icms, preco_compra, combustivel, "
                   "bens_consumo, idprodprincipal, vidautil_meses, prod_finalidade from produtos"))
        produtos_.emplace(linha["ID"].Int(), LeProduto(linha));
}

const Produto& Movimento::ProdutoDe(int id) const
{
    const auto achado = produtos_.find(id);
    if (achado == produtos_.end())
        throw Erro(QString("O produto %1 não foi encontrado no cadastro.").arg(id));
    return achado->second;
}

Documentos Movimento::Compras(const Periodo& periodo) const
{
    return Le({Operacao::Entrada, "compras", "i.idcompra", "d.data_compra", "d.idfornecedor", " and d.nota is not null",
               "d.nota as numero, d.idplanoconta as conta, d.idcentrocusto", ""},
              periodo);
}

Documentos Movimento::Pedidos(const Periodo& periodo) const
{
    return Le({Operacao::Saida, "pedido", "i.idpedido", "d.data_entrega", "d.idcliente", "",
               "d.numero_doc as numero, d.idplanocontas as conta, d.modelo, d.coo, d.ccf, d.caixa, d.cnpjcpf, "
               "d.cliente, d.notamanual, d.numdav, x.tipo, d.valor_iss, d.base_pis, d.base_cofins",
               ", i.ean13, i.aliq_iss"},
              periodo);
}

Documentos Movimento::Le(const Origem& origem, const Periodo& periodo) const
{
    const QString cabecalhos =
        QString("select d.id, %1 as dia, %2 as contato, d.chave_nfe, d.status_nfe, d.devolucao, d.valor, d.desconto, "
                "d.acrescimo, d.valor_frete, d.valor_seguro, d.valor_outros, d.valor_total, d.base_icms, d.valor_icms, "
                "d.base_icms_st, d.valor_icms_st, d.valor_ipi, d.valor_pis, d.valor_cofins, x.apropriar_icms_ap, "
                "c.nome, c.cnpj_cpf, c.insc_rg, c.codcidade, c.endereco, c.num_end, c.bairro_end, c.uf_end, %3 "
                "from %4 d left join classificacao x on x.id = d.id_classificacao left join contato c on c.id = %2")
            .arg(origem.data, origem.contato, origem.colunas, origem.tabela);
    const Query linhas = db_.Select(cabecalhos + origem.Filtro(), ParametrosDe(empresa_, periodo));
    Textos comum;
    Documentos documentos;
    documentos.reserve(linhas.ContaRegistros());
    for (const Row* linha : PorId(linhas))
        documentos.push_back(LeDocumento(*linha, origem.operacao, comum));

    // A day at a time, so that a month's raw rows are never all in memory.
    std::map<QDate, QHash<int, Documento*>> porDia;
    for (Documento& documento : documentos)
        porDia[documento.data].insert(documento.id, &documento);
    for (const auto& [dia, doDia] : porDia)
        LeItens(origem, dia, doDia, comum);
    return documentos;
}

void Movimento::LeItens(const Origem& origem, QDate dia, const QHash<int, Documento*>& documentos, Textos& comum) const
{
    // "d.id + 0" keeps the optimizer from walking every item ever sold.
    const QString sql = QString("select i.id, d.id, i.idproduto, %1%2 from %3 d join %3_itens i on %4 = d.id + 0")
                            .arg(colunasDoItem, origem.colunasDoItem, origem.tabela, origem.chaveDosItens);
    const Query linhas =
        db_.Select(sql + origem.Filtro() + " and i.cancelado is distinct from 'S'", ParametrosDe(empresa_, {dia, dia}));
    QHash<int, int> quantos;
    for (const Row& linha : linhas)
        ++quantos[linha.At(1).Int()];

    for (const Row* linha : PorId(linhas)) {
        // Another workstation may have entered a document since the headers were read.
        Documento* documento = documentos.value(linha->At(1).Int());
        if (!documento)
            continue;
        documento->itens.reserve(quantos.value(documento->id));
        Item& item = documento->itens.emplace_back();
        item.documento = documento;
        item.produto = &ProdutoDe(linha->At(2).Int());
        LeItem(linha->Values().constData() + 3, item, comum);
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
