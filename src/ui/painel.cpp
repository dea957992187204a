// The panel's structure: rows, cells, inner panels and widths. Its controls are in painel_controles.cpp.
#include "ui/painel.h"

#include "ui/cartao.h"
#include "ui/controlador.h"

#include <QBoxLayout>
#include <QTabBar>
#include <QTabWidget>

namespace velvora::ui {
namespace {

constexpr int entreLinhas = 7;
constexpr int entreCelulas = 8;
constexpr int margemDaAba = 10;
constexpr int bordasDaCaixa = 14;
constexpr int alturaDeUmaCaixa = 26;
constexpr int letrasDeUmPainel = 30;

int Pixels(const QWidget& widget, int letras)
{
    return letras * widget.fontMetrics().horizontalAdvance('0') + bordasDaCaixa;
}

// A box scrolls its text, so its own idea of its width can give way to ours; nothing else may be cut. A box that
// shows all it holds only when wide enough (a list's choice) asks for that width and gives way only where the
// window has no room for it.
void AplicaLargura(QWidget& moldura, QWidget& conteudo, QHBoxLayout& linha, Controle::Largura largura,
                   Controle::Largura natural)
{
    const bool caixa = natural.letras > 0;
    // An elastic cell starts smaller and grows.
    const int pedida = Pixels(conteudo, largura.elastica ? largura.letras * 6 / 10 : largura.letras);
    if (largura.letras > 0 && (caixa || pedida > conteudo.minimumSizeHint().width()))
        conteudo.setMinimumWidth(pedida);
    if (caixa)
        conteudo.setSizePolicy(natural.conformeConteudo ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                               conteudo.sizePolicy().verticalPolicy());
    // A list that gives way where room is short still grows no wider than its longest choice.
    const QSizePolicy::Policy politica = largura.elastica           ? QSizePolicy::Preferred
                                         : natural.conformeConteudo ? QSizePolicy::Maximum
                                                                    : QSizePolicy::Fixed;
    moldura.setSizePolicy(politica, moldura.sizePolicy().verticalPolicy());
    if (largura.elastica)
        linha.setStretchFactor(&moldura, largura.letras > 0 ? largura.letras : letrasDeUmPainel);
}

} // namespace

Painel::Painel(Controlador& controlador, QWidget* widget, Painel* pai)
    : Elemento(controlador, widget), pai_(pai), dataset_(pai ? pai->dataset_ : nullptr), linhas_(new QVBoxLayout)
{
    linhas_->setContentsMargins({});
    linhas_->setSpacing(entreLinhas);
    // Keeps the rows at the top until one of them asks for the room.
    linhas_->addStretch(1);
    if (auto* cartao = dynamic_cast<Cartao*>(widget))
        cartao->Conteudo().addLayout(linhas_);
    else
        widget->setLayout(linhas_);
    if (pai)
        pai->filhos_.push_back(this);
}

Painel& Painel::Aba(const QString& titulo)
{
    if (!abas_) {
        abas_ = new QTabWidget;
        abas_->tabBar()->setFocusPolicy(Qt::NoFocus);
        abas_->setFocusPolicy(Qt::NoFocus);
        Linha().Poe(abas_, {}).largura = {0, true};
        Expande(linha_);
        Linha();
    }
    auto* aba = new Painel(controlador_, new QWidget, this);
    aba->linhas_->setContentsMargins(margemDaAba, margemDaAba, margemDaAba, margemDaAba);
    abas_->addTab(aba->widget_, titulo.trimmed());
    return *aba;
}

Painel& Painel::Grupo(const QString& titulo)
{
    return Linha().GrupoAoLado(titulo);
}

Painel& Painel::GrupoAoLado(const QString& titulo)
{
    return PoePainel(new Cartao(titulo));
}

Painel& Painel::Bloco()
{
    return PoePainel(new QWidget);
}

Painel& Painel::Linha()
{
    linha_ = nullptr;
    return *this;
}

Painel& Painel::Espaco()
{
    Poe(new QWidget, {}).largura = {0, true};
    return *this;
}

Painel& Painel::Dados(ClientDataSet& dataset)
{
    dataset_ = &dataset;
    controlador_.Acompanha(dataset);
    return *this;
}

Painel& Painel::Inclui(QWidget* widget)
{
    const Qt::Orientations expande = widget->sizePolicy().expandingDirections();
    Poe(widget, {}).largura = {0, expande.testFlag(Qt::Horizontal)};
    if (expande.testFlag(Qt::Vertical))
        Expande(linha_);
    return *this;
}

ui::Grade& Painel::Grade(ClientDataSet& dataset, Colunas colunas)
{
    auto* grade = new ui::Grade(controlador_, dataset, std::move(colunas));
    Linha().Inclui(&grade->Widget()).Linha();
    return *grade;
}

Painel& Painel::Largura(int letras)
{
    if (Celula* celula = CelulaAtual())
        celula->largura = {letras, false};
    return *this;
}

Painel& Painel::Estica(int letras)
{
    if (Celula* celula = CelulaAtual())
        celula->largura = {letras, true};
    return *this;
}

Painel& Painel::HabilitadoSe(Condicao condicao)
{
    controlador_.AoAtualizar([&widget = UltimoWidget(), condicao] { widget.setEnabled(condicao()); });
    return *this;
}

Painel& Painel::VisivelSe(Condicao condicao)
{
    if (Vazio())
        controlador_.AoAtualizar([this, condicao] { Mostra(condicao()); });
    else
        controlador_.AoAtualizar([&widget = UltimoWidget(), condicao] { widget.setVisible(condicao()); });
    return *this;
}

Painel& Painel::Dica(const QString& dica)
{
    UltimoWidget().setToolTip(dica);
    return *this;
}

Painel& Painel::Negrito()
{
    const Controle* controle = Vazio() ? nullptr : celulas_.back().controle;
    QWidget& widget = controle ? controle->Widget() : UltimoWidget();
    QFont negrito = widget.font();
    negrito.setBold(true);
    widget.setFont(negrito);
    return *this;
}

void Painel::Mostra(bool visivel)
{
    QTabWidget* abas = AbasDoPai();
    if (!abas)
        Elemento::Mostra(visivel);
    else if (abas->isTabVisible(abas->indexOf(widget_)) != visivel)
        abas->setTabVisible(abas->indexOf(widget_), visivel);
}

bool Painel::Selecionada() const
{
    return AbasDoPai() && AbasDoPai()->currentWidget() == widget_;
}

Painel& Painel::AoSelecionar(Tarefa tarefa)
{
    connect(AbasDoPai(), &QTabWidget::currentChanged, this, [this, tarefa = std::move(tarefa)] {
        if (controlador_.aberta && Selecionada())
            controlador_.Executa(tarefa);
    });
    return *this;
}

void Painel::DefineTitulo(const QString& titulo)
{
    if (QTabWidget* abas = AbasDoPai())
        abas->setTabText(abas->indexOf(widget_), titulo.trimmed());
    else if (auto* cartao = dynamic_cast<Cartao*>(widget_))
        cartao->DefineTitulo(titulo);
}

void Painel::Arruma()
{
    for (Painel* filho : filhos_)
        filho->Arruma();
    for (const Celula& celula : celulas_) {
        const Controle::Largura natural = celula.controle ? celula.controle->LarguraNatural() : Controle::Largura{};
        QWidget& conteudo = celula.controle ? celula.controle->Widget() : *celula.widget;
        AplicaLargura(*celula.widget, conteudo, *celula.linha, celula.largura.value_or(natural), natural);
        // A tick box or a label sits level with the boxes and buttons beside it.
        if (celula.controle && conteudo.minimumHeight() == 0 && celula.linha->sizeHint().height() > alturaDeUmaCaixa)
            conteudo.setMinimumHeight(std::max(conteudo.minimumSizeHint().height(), alturaDeUmaCaixa));
    }
}

Painel::Celula& Painel::Poe(QWidget* widget, Qt::Alignment alinhamento)
{
    if (!linha_) {
        linha_ = new QHBoxLayout;
        linha_->setSpacing(entreCelulas);
        // Keeps a row of fixed widths at the left; any elastic cell outweighs it.
        linha_->addStretch(0);
        linhas_->insertLayout(linhas_->count() - 1, linha_);
    }
    linha_->insertWidget(linha_->count() - 1, widget, 0, alinhamento);
    return celulas_.emplace_back(Celula{widget, linha_});
}

Painel& Painel::PoePainel(QWidget* widget)
{
    Poe(widget, {}).largura = {0, true};
    return *new Painel(controlador_, widget, this);
}

void Painel::Expande(QHBoxLayout* linha)
{
    linhas_->setStretchFactor(linha, 1);
    linhas_->setStretch(linhas_->count() - 1, 0);
    if (!pai_)
        return;
    for (const Celula& celula : pai_->celulas_)
        if (celula.widget == widget_)
            pai_->Expande(celula.linha);
}

// The last cell, or the panel's own cell in its parent while it has none.
Painel::Celula* Painel::CelulaAtual()
{
    if (!Vazio())
        return &celulas_.back();
    if (!pai_)
        return nullptr;
    const auto propria = std::ranges::find(pai_->celulas_, widget_, &Celula::widget);
    return propria == pai_->celulas_.end() ? nullptr : &*propria;
}

QWidget& Painel::UltimoWidget()
{
    return Vazio() ? *widget_ : *celulas_.back().widget;
}

QTabWidget* Painel::AbasDoPai() const
{
    return pai_ && pai_->abas_ && pai_->abas_->indexOf(widget_) >= 0 ? pai_->abas_ : nullptr;
}

} // namespace velvora::ui
