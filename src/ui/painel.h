// The description of a window's contents, written as the user reads them: left to right, row by row.
//
//     Corpo().Aba("Dados").Grupo("Endereço")
//         .Campo("CEP", "CEP_END", Mascara::Cep).AoSair([this] { BuscaCep(); })
//         .Campo("Cidade", "CIDADE_END").Maiusculas()
//         .Lista("UF", "UF_END", OpcoesDeUf())
//         .Linha()
//         .Data("Vistoria", vistoria_);
//
// A control is bound to a column of the panel's dataset by its name, or is free and handed back through a
// pointer. Widths come from the columns' kinds and sizes; long texts share the rest of the row. The tab order
// is the order of the description.
#pragma once

#include "ui/botoes.h"
#include "ui/controle.h"
#include "ui/grade.h"
#include "ui/mascara.h"

class QHBoxLayout;
class QTabWidget;
class QVBoxLayout;

namespace velvora::ui {

class CaixaDeTexto;

/// A column's name, or the pointer that is to receive a free control.
struct Ligacao {
    Ligacao(const char* coluna) : coluna(coluna) {}
    Ligacao(QString coluna) : coluna(std::move(coluna)) {}
    Ligacao(Controle*& livre) : livre(&livre) {}

    QString coluna;
    Controle** livre = nullptr;
};

class Painel : public Elemento {
public:
    Painel(Controlador& controlador, QWidget* widget, Painel* pai);

    // ---- Structure. These four answer the new inner panel.
    Painel& Aba(const QString& titulo);
    /// A titled frame on a row of its own, or beside what is already in the row.
    Painel& Grupo(const QString& titulo = {});
    Painel& GrupoAoLado(const QString& titulo = {});
    /// A panel without a frame, beside what is already in the row.
    Painel& Bloco();

    Painel& Linha();
    /// Pushes the rest of the row to the right.
    Painel& Espaco();
    /// The dataset of the controls and inner panels described from here on.
    Painel& Dados(ClientDataSet& dataset);

    // ---- Controls.
    /// A text, number, date or time, as its column is; a text when free.
    Painel& Campo(const QString& legenda, const Ligacao& ligacao);
    Painel& Campo(const QString& legenda, const Ligacao& ligacao, Mascara mascara);
    Painel& Inteiro(const QString& legenda, const Ligacao& ligacao);
    Painel& Numero(const QString& legenda, const Ligacao& ligacao, int casas);
    /// In the column's display format, or else with two decimals.
    Painel& Moeda(const QString& legenda, const Ligacao& ligacao);
    Painel& Data(const QString& legenda, const Ligacao& ligacao);
    Painel& Hora(const QString& legenda, const Ligacao& ligacao);
    Painel& Senha(const QString& legenda, const Ligacao& ligacao);
    /// A box with a search button.
    Painel& Codigo(const QString& legenda, const Ligacao& ligacao, const QString& dica, Tarefa pesquisa);
    /// A path with a button that opens the file dialog.
    Painel& Arquivo(const QString& legenda, const Ligacao& ligacao, const QString& filtro = {});
    Painel& Pasta(const QString& legenda, const Ligacao& ligacao);
    Painel& Memo(const QString& legenda, const Ligacao& ligacao, int linhas = 3);
    Painel& Marca(const QString& legenda, const Ligacao& ligacao, const Value& marcado = "S",
                  const Value& desmarcado = "N");
    /// Free lists and radio groups start on their first option. 0 columns puts all the options in one row.
    Painel& Radio(const QString& legenda, const Ligacao& ligacao, Opcoes opcoes, int colunas = 1);
    Painel& Lista(const QString& legenda, const Ligacao& ligacao, Opcoes opcoes);
    /// Stores `chave` of the chosen row of `origem`, which becomes its current row, and shows `exibidas`.
    Painel& Lista(const QString& legenda, const Ligacao& ligacao, ClientDataSet& origem, const QString& chave,
                  const QStringList& exibidas);
    Painel& ListaEditavel(const QString& legenda, const Ligacao& ligacao, const QStringList& sugestoes);
    Painel& Calendario(const QString& legenda, const Ligacao& ligacao);
    /// Its value is a picture file's path.
    Painel& Imagem(const QString& legenda, const Ligacao& ligacao, QSize tamanho);
    /// Its value is an XML text, shown indented and read-only.
    Painel& Xml(const QString& legenda, const Ligacao& ligacao, int linhas = 10);
    /// Its value goes from 0 to 100.
    Painel& BarraDeProgresso(const QString& legenda, const Ligacao& ligacao);
    /// Guarda the control to change the text later.
    Painel& Rotulo(const QString& texto);

    Painel& Botao(Acao& acao, FormaDoBotao forma = FormaDoBotao::Comum);
    Painel& Botao(const QString& legenda, const QString& icone, Tarefa tarefa);
    /// A button that drops a menu of actions down.
    Painel& BotaoDeMenu(const QString& legenda, const std::vector<Acao*>& acoes);
    /// First, previous, next and last row of the panel's dataset.
    Painel& Navegador();
    /// Any other widget; one that expands takes the room to spare.
    Painel& Inclui(QWidget* widget);
    /// On a row of its own, taking the room to spare.
    ui::Grade& Grade(ClientDataSet& dataset, Colunas colunas);

    // ---- Settings of what was described last; of the panel itself when nothing was yet.
    /// A fixed width in characters.
    Painel& Largura(int letras);
    /// Shares the rest of the row, in proportion to `letras`.
    Painel& Estica(int letras = 30);
    Painel& HabilitadoSe(Condicao condicao);
    Painel& VisivelSe(Condicao condicao);
    Painel& Dica(const QString& dica);
    Painel& Negrito();

    // ---- Settings of the control described last.
    Painel& Guarda(Controle*& controle);
    Painel& Inicial(const Value& valor);
    /// What a bound tick box or radio group shows while its column is null, as the rules read it.
    Painel& NaFalta(const Value& valor);
    Painel& SomenteLeitura();
    Painel& SomenteLeituraSe(Condicao condicao);
    Painel& Maiusculas();
    Painel& Limite(int letras);
    /// A number, date or time mask.
    Painel& Formato(const QString& mascara);
    /// A small button beside the control. `dica` is also its name for tests.
    Painel& BotaoAoLado(const QString& dica, const QString& icone, Tarefa tarefa);
    Painel& AoMudar(Tarefa tarefa);
    Painel& AoEntrar(Tarefa tarefa);
    Painel& AoSair(Tarefa tarefa);
    /// In place of moving on to the next control.
    Painel& AoEnter(Tarefa tarefa);
    Painel& AoTeclar(Qt::Key tecla, Tarefa tarefa);

    // ---- While the window is open.
    void Mostra(bool visivel) override;
    /// Brings a page forward, and the pages around it.
    void Seleciona() { TrazParaFrente(); }
    bool Selecionada() const;
    /// For a page: the user or the program brought it forward.
    Painel& AoSelecionar(Tarefa tarefa);
    void DefineTitulo(const QString& titulo);

    // ---- For the kit.
    bool Vazio() const { return celulas_.empty(); }
    /// Gives every cell its width, once the datasets are open.
    void Arruma();

private:
    struct Celula {
        QWidget* widget;
        QHBoxLayout* linha;
        Controle* controle = nullptr;
        std::optional<Controle::Largura> largura = {};
    };

    Celula& Poe(QWidget* widget, Qt::Alignment alinhamento);
    template <typename Tipo>
    Tipo& Poe(Tipo* controle, const Ligacao& ligacao, Qt::Alignment alinhamento = Qt::AlignBottom);
    Painel& PoePainel(QWidget* widget);
    CaixaDeTexto& Caixa(const QString& legenda, const Ligacao& ligacao);
    Painel& Caminho(const QString& legenda, const Ligacao& ligacao, bool pasta, const QString& filtro);
    void Expande(QHBoxLayout* linha);
    Celula* CelulaAtual();
    QWidget& UltimoWidget();
    Controle& UltimoControle();
    QTabWidget* AbasDoPai() const;

    Painel* pai_;
    ClientDataSet* dataset_;
    QVBoxLayout* linhas_;
    QHBoxLayout* linha_ = nullptr;
    QTabWidget* abas_ = nullptr;
    std::vector<Celula> celulas_;
    std::vector<Painel*> filhos_;
};

} // namespace velvora::ui
