// The user, for tests and for the gallery: types, clicks and reads in whichever window is on top.
// Every step returns once the program waits for the user again, so a test reads top to bottom and never
// hangs in a modal window. A step that a user could not take (no such control, a disabled one, a message
// in the way) throws, saying what is on the screen.
//
//     operador.Abre<TFrmCadFunc>(servicos);
//     operador.Tecla(Qt::Key_F2);
//     operador.Preenche("Nome do Funcionario", "Maria");
//     operador.Tecla(Qt::Key_F10);
//     EXPECT_THAT(operador.Ok(), Contem("confirmar ou cancelar"));
//
// An `alvo` is a control's caption (without "&") or its column. A control on the visible page wins;
// otherwise its page is brought forward. Declare the operator after the services that its windows use.
#pragma once

#include <QKeyCombination>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QTableView;
class QWidget;

namespace velvora::test {

class Revezamento;

class Operador {
public:
    Operador();
    ~Operador();
    // Dismisses and destroys every window, as the destructor does. No step may follow.
    void Encerra();

    // Runs program code, which may open modal windows and so return only after later steps.
    void Executa(std::function<void()> passo);
    // Lets timers run until the condition holds; throws after ten seconds.
    void AguardaAte(const std::function<bool()>& condicao);
    // No step returns while `ocupado` holds, though the program waits for events meanwhile: it waits for work done on
    // another thread.
    void AguardaEnquanto(std::function<bool()> ocupado);

    // Creates a window, which the operator keeps so that its results can be read after it closes.
    template <class Janela, class... Argumentos>
    Janela& Cria(Argumentos&&... argumentos)
    {
        auto janela = std::make_shared<Janela>(std::forward<Argumentos>(argumentos)...);
        janelas_.push_back(janela);
        return *janela;
    }

    template <class Janela>
    Janela& Mostra(Janela& janela)
    {
        Executa([&janela] { janela.ShowModal(); });
        return janela;
    }

    template <class Janela, class... Argumentos>
    Janela& Abre(Argumentos&&... argumentos)
    {
        return Mostra(Cria<Janela>(std::forward<Argumentos>(argumentos)...));
    }

    // Keyboard.
    void Tecla(QKeyCombination tecla);
    void Digita(const QString& texto);
    // Puts the cursor in the box and types over its text; the cursor stays there.
    void Preenche(const QString& alvo, const QString& texto);

    // Mouse.
    void Clica(const QString& alvo);
    void Escolhe(const QString& alvo, const QString& opcao);
    void Marca(const QString& alvo, bool marcado = true);
    void Aba(const QString& titulo);
    // An entry of the menu bar or of a pop-up menu, by caption or by item name.
    void Menu(const QString& item);
    void FechaJanela();

    // Grids, counted from 0 among those on the visible page. A row is the first with a cell of that text.
    void ClicaLinha(const QString& celula, int grade = 0);
    void DuploClique(const QString& celula, int grade = 0);
    void ClicaTitulo(const QString& coluna, int grade = 0);
    void PreencheCelula(const QString& celula, const QString& coluna, const QString& texto, int grade = 0);
    QList<QStringList> Linhas(int grade = 0);
    QStringList Coluna(const QString& titulo, int grade = 0);

    // Messages and questions: each answers the one on top and returns its text.
    QString Ok();
    QString Sim();
    QString Nao();
    QString Cancela();
    QString Informa(const QString& resposta);
    void EscolheArquivo(const QString& caminho);

    // Looking. A tick box reads "S" or "N"; a list or a radio group, the caption of its choice.
    QString Le(const QString& alvo);
    QStringList Opcoes(const QString& alvo);
    bool Habilitado(const QString& alvo);
    bool Visivel(const QString& alvo);
    /// Whether the box has the colour of one that takes typing, rather than the window's.
    bool PareceEditavel(const QString& alvo);
    // Whether a label of the window shows this text.
    bool Exibe(const QString& texto);
    QString Foco();
    QString AbaAtual();
    // Both are empty when there is no such window on top.
    QString Titulo();
    QString Mensagem();
    QWidget* JanelaDoTopo();
    // Saves a picture of the window on top.
    void Fotografa(const QString& arquivo);

private:
    QWidget& Janela();
    QWidget& Formulario();
    QWidget& Alcanca(const QString& alvo);
    QTableView& Grade(int indice);
    QString Responde(int botao);
    void ClicaEm(QWidget& widget, QPoint ponto);

    std::vector<std::shared_ptr<void>> janelas_;
    std::unique_ptr<Revezamento> revezamento_;
};

} // namespace velvora::test
