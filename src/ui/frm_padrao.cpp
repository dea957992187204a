#include "ui/frm_padrao.h"

#include "ui/controlador.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QScopeGuard>
#include <QTabWidget>
#include <QWindow>

#include <map>
#include <typeindex>

namespace velvora::ui {
namespace {

constexpr int margem = 10;
// What a screen of 1366 by 768 leaves beside a title bar and a task bar.
constexpr QSize maiorJanela{1340, 690};

void ListaFocaveis(QWidget& widget, QWidgetList& focaveis);

void ListaFocaveis(const QLayout& layout, QWidgetList& focaveis)
{
    for (int i = 0; i < layout.count(); ++i) {
        if (QWidget* widget = layout.itemAt(i)->widget())
            ListaFocaveis(*widget, focaveis);
        else if (const QLayout* interno = layout.itemAt(i)->layout())
            ListaFocaveis(*interno, focaveis);
    }
}

// In reading order.
void ListaFocaveis(QWidget& widget, QWidgetList& focaveis)
{
    if (const auto* abas = qobject_cast<QTabWidget*>(&widget)) {
        for (int i = 0; i < abas->count(); ++i)
            ListaFocaveis(*abas->widget(i), focaveis);
    } else if (widget.focusPolicy() != Qt::NoFocus) {
        focaveis << &widget;
    } else if (widget.layout()) {
        ListaFocaveis(*widget.layout(), focaveis);
    }
}

struct Portaria {
    portaria::Teste teste;
    std::map<std::pair<std::type_index, QString>, QStringList> entradas;
};

Portaria& PortariaDoPrograma()
{
    static Portaria portaria;
    return portaria;
}

} // namespace

namespace portaria {

void DefineTeste(Teste teste)
{
    PortariaDoPrograma().teste = std::move(teste);
}

void Exige(const std::type_info& janela, const QString& entrada, const QString& variante)
{
    QStringList& entradas = PortariaDoPrograma().entradas[{janela, variante}];
    if (!entradas.contains(entrada))
        entradas << entrada;
}

QStringList EntradasDe(const std::type_info& janela, const QString& variante)
{
    const auto& todas = PortariaDoPrograma().entradas;
    const auto achada = todas.find({janela, variante});
    return achada == todas.end() ? QStringList() : achada->second;
}

void Confere(const std::type_info& janela, const QString& variante)
{
    const QStringList entradas = EntradasDe(janela, variante);
    if (const Teste& teste = PortariaDoPrograma().teste; teste && !entradas.isEmpty() && !teste(entradas))
        throw Abortado();
}

} // namespace portaria

TFrmPadrao::TFrmPadrao(Prompts& prompts, const QString& titulo)
    : prompts_(prompts), controlador_(std::make_unique<Controlador>(*this, prompts)),
      corpo_(new Painel(*controlador_, new QWidget, nullptr)),
      lateral_(new Painel(*controlador_, new QWidget, nullptr)),
      rodape_(new Painel(*controlador_, new QWidget, nullptr))
{
    setWindowTitle(titulo);
    auto* meio = new QHBoxLayout;
    auto* tudo = new QVBoxLayout(this);
    tudo->setContentsMargins(margem, margem, margem, margem);
    tudo->setSpacing(margem);
    tudo->addLayout(meio, 1);
    tudo->addWidget(&rodape_->Widget());
    meio->addWidget(&corpo_->Widget(), 1);
    meio->addWidget(&lateral_->Widget());
}

TFrmPadrao::~TFrmPadrao() = default;

void TFrmPadrao::ShowModal()
{
    portaria::Confere(typeid(*this), Variante());
    QWidget* chamadora = QApplication::activeWindow();
    controlador_->aberta = true;
    auto desiste = qScopeGuard([this] { controlador_->aberta = false; });
    controlador_->Inicia([this] { FormShow(); });
    desiste.dismiss();
    if (!controlador_->aberta)
        return;
    if (!std::exchange(arrumada_, true))
        Arruma();

    // The window stays above its caller without belonging to it, so either may be destroyed first.
    if (chamadora) {
        createWinId();
        windowHandle()->setTransientParent(chamadora->windowHandle());
    }
    exec();
}

bool TFrmPadrao::Close()
{
    const bool fecha = controlador_->Executa([this] {
        controlador_->ConcluiDigitacao(Validacao::Dispensada);
        FormClose();
        controlador_->aberta = false;
    });
    if (fecha)
        QDialog::done(Accepted);
    return fecha;
}

Acao& TFrmPadrao::NovaAcao(const QString& legenda, const QString& icone, Tarefa tarefa)
{
    return controlador_->NovaAcao(legenda, icone, std::move(tarefa));
}

Acao& TFrmPadrao::AcaoDeFechar(const QString& legenda, const QString& icone)
{
    return NovaAcao(legenda, icone, [this] { Close(); }).SemValidar();
}

void TFrmPadrao::MenuDaJanela(const std::vector<Acao*>& acoes)
{
    QMenu* menu = CriaMenu(acoes, *this);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [=, this](QPoint ponto) { menu->popup(mapToGlobal(ponto)); });
}

void TFrmPadrao::BotoesConfirmaCancela(Acao& confirmar, Acao& cancelar)
{
    Rodape().Espaco();
    for (Acao* acao : {&confirmar, &cancelar})
        Rodape().Botao(*acao, FormaDoBotao::Grande);
}

Controle& TFrmPadrao::Campo(const QString& coluna, const ClientDataSet* dataset) const
{
    for (QObject* elemento : controlador_->children())
        if (auto* controle = dynamic_cast<Controle*>(elemento); controle && controle->LigadoA(dataset, coluna))
            return *controle;
    throw std::logic_error("No control is bound to " + coluna.toStdString());
}

void TFrmPadrao::AoAtualizar(Tarefa tarefa)
{
    controlador_->AoAtualizar(std::move(tarefa));
}

void TFrmPadrao::AoRolar(ClientDataSet& dataset, Tarefa tarefa)
{
    controlador_->AoRolar(dataset, std::move(tarefa));
}

bool TFrmPadrao::Executa(const Tarefa& tarefa)
{
    return controlador_->Executa(tarefa);
}

// The close box and Esc end up here.
void TFrmPadrao::done(int)
{
    if (controlador_->aberta && !controlador_->Ocupado())
        Close();
}

void TFrmPadrao::keyPressEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
        EnterComoTab();
    else if (evento->key() != Qt::Key_Escape || escFecha_)
        QDialog::keyPressEvent(evento);
}

bool TFrmPadrao::focusNextPrevChild(bool proximo)
{
    // Qt also comes here when the focused control is hidden or disabled, which is no doing of the user's.
    const QWidget* foco = focusWidget();
    Controle* controle = ControleEmFoco();
    if (controle && controlador_->aberta && !controlador_->Ocupado() && foco->isVisible() && foco->isEnabled()) {
        const int pedidosDeFoco = controlador_->pedidosDeFoco;
        if (!controle->Sai() || !controlador_->aberta || controlador_->pedidosDeFoco != pedidosDeFoco ||
            focusWidget() != foco)
            return true;
    }
    return QDialog::focusNextPrevChild(proximo);
}

void TFrmPadrao::Arruma()
{
    for (Painel* regiao : {corpo_, lateral_, rodape_}) {
        regiao->Arruma();
        regiao->Widget().setHidden(regiao->Vazio());
    }
    QWidgetList focaveis;
    ListaFocaveis(*layout(), focaveis);
    for (qsizetype i = 1; i < focaveis.size(); ++i)
        setTabOrder(focaveis[i - 1], focaveis[i]);

    resize(sizeHint().expandedTo(tamanho_).boundedTo(maiorJanela).expandedTo(minimumSizeHint()));
}

void TFrmPadrao::EnterComoTab()
{
    auto* botao = qobject_cast<QAbstractButton*>(focusWidget());
    if (botao && !botao->isCheckable())
        botao->click();
    else
        focusNextPrevChild(true);
}

Controle* TFrmPadrao::ControleEmFoco() const
{
    for (QObject* elemento : controlador_->children())
        if (auto* controle = dynamic_cast<Controle*>(elemento);
            controle && controle->Moldura().isAncestorOf(focusWidget()))
            return controle;
    return nullptr;
}

} // namespace velvora::ui
