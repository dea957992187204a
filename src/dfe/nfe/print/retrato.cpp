// The portrait DANFE: its table of products, its additional data, and how they run over the pages.
#include "dfe/nfe/erro.h"
#include "dfe/nfe/print/leiautes.h"
#include "dfe/nfe/print/quadros.h"
#include "dfe/print/formulario.h"

namespace velvora::nfe {

using namespace report;
using namespace dfe::formulario;

namespace {

// Left free on both sides of a cell's text and above it, so a 7 wide column leaves 6 for its text.
constexpr double kFolga = 0.5;

// The titles, the item rows and the frames all walk the same list of these, so their columns line
// up. `texto` is a plain function pointer and cannot carry a capture.
struct Coluna {
    QString titulo;
    double largura; ///< 0 for the one that takes what the others leave.
    Align alinhamento;
    QString (*texto)(const DadosDoItem&);
};

// The field is a template argument, not a run-time one, so each use is a function of its own that
// fits `Coluna::texto`.
template <QString DadosDoItem::*campo>
QString Campo(const DadosDoItem& item)
{
    return item.*campo;
}

// Joins two fields in one cell: origin "0" with CST "60" prints as "060".
QString OrigemECst(const DadosDoItem& item)
{
    return item.ORIGEM + item.CST;
}

std::vector<Coluna> Colunas(const DadosDoDANFE& dados, double largura)
{
    using Item = DadosDoItem;
    // These options change only the titles. The cells below still print vDesc and VProd, whichever
    // title is chosen.
    const OpcoesDoDANFE& opcoes = dados.opcoes.comuns;
    std::vector<Coluna> colunas{
        {"CÓDIGO\nPRODUTO", 17, Align::Left, Campo<&Item::CProd>},
        {"DESCRIÇÃO DO PRODUTO / SERVIÇO", 0, Align::Left, Campo<&Item::DescricaoProduto>},
        {"NCM/SH", 11.5, Align::Center, Campo<&Item::NCM>},
        {dados.Emitente.DESCR_CST, 8, Align::Center, OrigemECst},
        {"CFOP", 7, Align::Center, Campo<&Item::CFOP>},
        {"UNID.", 7.5, Align::Center, Campo<&Item::Unidade>},
        {"QUANT.", 11.5, Align::Right, Campo<&Item::Quantidade>},
        {"VALOR\nUNITÁRIO", 12.5, Align::Right, Campo<&Item::ValorUnitario>},
        {opcoes.ImprimirDescPorc ? "%\nDESC." : "VALOR\nDESC.", 9.5, Align::Right, Campo<&Item::vDesc>},
        {opcoes.ImprimirTotalLiquido ? "VALOR\nLÍQUIDO" : "VALOR\nTOTAL", 13, Align::Right, Campo<&Item::VProd>},
        {"B. CÁLC.\nICMS", 12.5, Align::Right, Campo<&Item::vBC>},
        {"VALOR\nICMS", 10.5, Align::Right, Campo<&Item::vICMS>},
        {"VALOR\nIPI", 9.5, Align::Right, Campo<&Item::vIPI>},
        {"ALÍQ.\nICMS", 7, Align::Right, Campo<&Item::pICMS>},
        {"ALÍQ.\nIPI", 7, Align::Right, Campo<&Item::pIPI>},
    };
    // The fixed widths add up to 144 and the description's 0 takes nothing off, so a content width
    // of 200 leaves it 56.
    for (const Coluna& coluna : colunas)
        largura -= coluna.largura;
    // The result is used without a check, so the list must keep a column whose width is exactly 0.
    // With two of them, only the first would be widened.
    std::ranges::find(colunas, 0.0, &Coluna::largura)->largura = largura;
    return colunas;
}

class Retrato {
public:
    explicit Retrato(const DadosDoDANFE& dados)
        : dados_(dados), papel_(Folha(dados.opcoes.comuns)), largura_(papel_.ContentWidth()), quadros_(dados, largura_),
          colunas_(Colunas(dados, largura_)), folhas_(papel_)
    {
    }

    Document Desenhar();

private:
    Band TitulosDosProdutos() const;
    Band LinhaDoItem(const DadosDoItem& item) const;
    void FecharProdutos(Band linhas, double altura);
    void Produtos(double alturaSeguinte);
    Band DadosAdicionais(QStringList& linhas) const;
    Band Continuacao(const QStringList& linhas) const;

    // The notes are wrapped and later drawn with this same letter and with LarguraDasObservacoes.
    // Were the two to differ, a wrapped line could break again and the line counts that size the
    // box would no longer hold.
    static Style LetraDasObservacoes() { return Letra(7); }
    double LarguraDasObservacoes() const { return largura_ * 0.67; }

    // Held by reference, so the data must outlive this object. The order of the members matters
    // too: `largura_` is computed from `papel_`, and `quadros_` and `colunas_` from `largura_`.
    const DadosDoDANFE& dados_;
    Paper papel_;
    double largura_;
    QuadrosDoDANFE quadros_;
    std::vector<Coluna> colunas_;
    Paginator folhas_;
};

// Built once in Produtos just to be measured and again for each page's table, so its height must
// come out the same every time.
Band Retrato::TitulosDosProdutos() const
{
    constexpr double kAltura = 6;
    Band titulos = Secao(largura_, "DADOS DOS PRODUTOS / SERVIÇOS");
    // Starts with no width at the left edge, so that the first column begins at 0 and each later
    // one where the one before it ends.
    QRectF caixa(0, titulos.height(), 0, kAltura);
    for (const Coluna& coluna : colunas_) {
        caixa = {caixa.right(), caixa.top(), coluna.largura, kAltura};
        titulos.Text(caixa.adjusted(0.3, 0, -0.3, 0), coluna.titulo, Letra(5.5).Center().Middle());
        titulos.Box(caixa, titulos.form.frame);
    }
    return titulos;
}

/// Texts wrap and make the row grow; numbers shrink, since one broken over two lines would mislead.
Band Retrato::LinhaDoItem(const DadosDoItem& item) const
{
    Band linha(largura_);
    double x = 0;
    for (const Coluna& coluna : colunas_) {
        const Style letra = Letra(6.5).Aligned(coluna.alinhamento);
        const QString texto = coluna.texto(item);
        const QPointF inicio(x + kFolga, kFolga);
        const double largura = coluna.largura - 2 * kFolga;
        // Left-aligned columns are the ones that wrap. The others get a box as tall as their own
        // line breaks ask for: a text with one '\n' gets two lines.
        if (coluna.alinhamento == Align::Left)
            linha.Paragraph(inicio, largura, texto, letra);
        else
            linha.Text({inicio, QSizeF(largura, letra.LineHeight() * double(texto.count('\n') + 1))}, texto, letra);
        x += coluna.largura;
    }
    // Read only after the loop, when the tallest cell has set the height, so that the dotted line
    // passes below all of them.
    const double fim = linha.height() + kFolga / 2;
    linha.Line({0, fim}, {largura_, fim}, {.width = 0.1, .color = Qt::gray, .pattern = Qt::DotLine});
    return linha;
}

/// Puts a page's rows under their titles and rules the columns down to `altura`.
void Retrato::FecharProdutos(Band linhas, double altura)
{
    Band tabela = TitulosDosProdutos();
    double x = 0;
    for (const Coluna& coluna : colunas_) {
        // These coordinates start at the top of the rows, below the titles, while `altura` counts
        // both. With 100 in all and titles of 10, the frames are 90 tall.
        linhas.Box({x, 0, coluna.largura, altura - tabela.height()}, tabela.form.frame);
        x += coluna.largura;
    }
    tabela.Append(linhas);
    folhas_.Add(tabela);
}

/// The table fills each of its pages, but for `alturaSeguinte` on a last continuation page that can spare it.
void Retrato::Produtos(double alturaSeguinte)
{
    constexpr double kMenorTabela = 20;
    const double titulos = TitulosDosProdutos().height();
    const int porPagina = dados_.opcoes.comuns.ProdutosPorPagina;
    // Asks for the same least height before the first row that `virar` demands of each new page.
    folhas_.KeepTogether(kMenorTabela);

    Band linhas(largura_);
    int naPagina = 0;
    bool continuacao = false;
    // The rows gathered so far reach the paginator only in FecharProdutos, so they and the titles
    // still have to come off. With 100 remaining, titles of 10 and rows of 60, 30 are left.
    const auto espaco = [&] { return folhas_.Remaining() - titulos - linhas.height(); };
    const auto virar = [&] {
        // The exchange hands over the page's rows and leaves an empty band for the next page. It
        // must come before BreakPage, since the table is stretched over what remains of the
        // current page.
        FecharProdutos(std::exchange(linhas, Band(largura_)), folhas_.Remaining());
        folhas_.BreakPage();
        // Without this stop, a page too small for any row would keep the splitting loop below
        // turning pages without end.
        if (folhas_.Remaining() < kMenorTabela)
            throw EVEVaNFeException("Não há espaço para os produtos na página. Verifique as margens do DANFE.");
        naPagina = 0;
        continuacao = true;
    };

    for (const DadosDoItem& item : dados_.DadosProdutos) {
        Band linha = LinhaDoItem(item);
        // A row that does not fit moves whole to the next page, unless it is the first one on its
        // page. As `naPagina` must be above 0 here, a `porPagina` of 0 is never reached and means
        // no limit.
        if (naPagina > 0 && (linha.height() > espaco() || naPagina == porPagina))
            virar();
        // Only a row that does not fit even as the first of its page gets here. It is cut at the
        // space left, and what remains in `linha` goes on under new titles.
        while (linha.height() > espaco()) {
            linhas.Append(linha.TakeTop(espaco()));
            virar();
        }
        linhas.Append(linha);
        ++naPagina;
    }
    // On the note's first page the table always runs to the bottom. On a later one with 50 free
    // and 30 to follow, it stops 30 short; with 60 to follow, it fills the page and the
    // continuation is left to the paginator.
    const bool cabe = continuacao && alturaSeguinte <= espaco();
    FecharProdutos(linhas, folhas_.Remaining() - (cabe ? alturaSeguinte : 0));
}

/// Takes from `linhas` those that its box holds.
Band Retrato::DadosAdicionais(QStringList& linhas) const
{
    constexpr qsizetype kLinhasDoQuadro = 9, kLinhasDoQuadroExpandido = 24;
    const qsizetype limite =
        dados_.opcoes.retrato.ExpandirDadosAdicionaisAuto ? kLinhasDoQuadroExpandido : kLinhasDoQuadro;
    // One line is given up for the notice. With a limit of 9, 12 lines print as 8 and the notice,
    // and 4 stay in `linhas`; exactly 9 print in full without it.
    const qsizetype cabem = linhas.size() > limite ? limite - 1 : linhas.size();
    QStringList impressas = linhas.first(cabem);
    linhas.remove(0, cabem);
    if (!linhas.isEmpty())
        impressas << "(CONTINUA APÓS OS PRODUTOS)";

    const Style letra = LetraDasObservacoes();
    Band quadro = Secao(largura_, "DADOS ADICIONAIS");
    const double topo = quadro.height();
    // Never lower than nine lines, however short the text. Only the expanded option lets it grow,
    // up to 24.
    const double altura = 3.5 + letra.LineHeight() * double(std::max(impressas.size(), kLinhasDoQuadro));
    quadro.Paragraph({quadro.form.padding, topo + 3}, LarguraDasObservacoes(), impressas.join('\n'), letra);
    quadro.Fields({0, topo, largura_, altura},
                  {{"INFORMAÇÕES COMPLEMENTARES", {}, LarguraDasObservacoes() + 2 * quadro.form.padding},
                   {"RESERVADO AO FISCO"}});
    return quadro;
}

Band Retrato::Continuacao(const QStringList& linhas) const
{
    if (linhas.isEmpty())
        return Band();
    Band quadro = Secao(largura_, "CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES");
    Paragrafo(quadro, linhas.join('\n'), LetraDasObservacoes());
    return quadro;
}

Document Retrato::Desenhar()
{
    const ParametrosDoDANFE& parametros = dados_.Parametros;
    const bool canhotoNoTopo = dados_.opcoes.comuns.PosCanhoto == prCabecalho;
    QStringList observacoes = WrapText(dados_.OBS, LarguraDasObservacoes(), LetraDasObservacoes());
    // Removes from `observacoes` what it prints, so Continuacao must come after it to receive only
    // the rest.
    const Band adicionais = DadosAdicionais(observacoes);
    const Band continuacao = Continuacao(observacoes);

    // The three callbacks capture locals of this method by reference, so they may run only until
    // it returns; Finish is called within it for that reason.
    folhas_.background = [&](Band& papel, PageNumber) { MarcaDagua(papel, parametros.Mensagem0); };
    folhas_.header = [&](Band& topo, PageNumber folha) {
        if (folha.IsFirst() && canhotoNoTopo)
            topo.Append(quadros_.Canhoto());
        topo.Append(quadros_.Identificacao(folha));
    };
    folhas_.footer = [&](Band& rodape, PageNumber folha) {
        // The ISSQN and the additional data take room on the first page alone, which leaves the
        // later ones more for products. The receipt is printed once, either here or in the header.
        if (folha.IsFirst()) {
            rodape.Append(quadros_.CalculoDoISSQN());
            rodape.Append(adicionais);
        }
        Assinatura(rodape, parametros.Sistema + parametros.Usuario);
        if (folha.IsFirst() && !canhotoNoTopo)
            rodape.Append(quadros_.Canhoto());
    };

    folhas_.Add(quadros_.Destinatario());
    folhas_.Add(quadros_.Local("INFORMAÇÕES DO LOCAL DE RETIRADA", dados_.nota.Retirada));
    folhas_.Add(quadros_.Local("INFORMAÇÕES DO LOCAL DE ENTREGA", dados_.nota.Entrega));
    folhas_.Add(quadros_.Fatura());
    folhas_.Add(quadros_.CalculoDoImposto());
    folhas_.Add(quadros_.Transporte());
    Produtos(continuacao.height());
    folhas_.AddDivisible(continuacao);
    return folhas_.Finish("Nota Fiscal Eletrônica");
}

} // namespace

Document DesenharRetrato(const DadosDoDANFE& dados)
{
    return Retrato(dados).Desenhar();
}

} // namespace velvora::nfe
