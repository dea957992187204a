// The base of every window. A subclass describes its contents and actions in its constructor, opens its data
// in FormShow, and throws from any handler to refuse or fail: the window shows the message.
// Enter moves to the next control, and Esc closes.
#pragma once

#include "base/erro.h"
#include "base/prompts.h"
#include "ui/painel.h"
#include "ui/tema.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <typeinfo>

namespace velvora::ui {

class TFrmPadrao : public QDialog {
public:
    TFrmPadrao(Prompts& prompts, const QString& titulo);
    ~TFrmPadrao() override;

    /// Returns when the window has closed. What FormShow throws reaches the caller, and the window stays shut; so does
    /// Abortado when the profile at work is denied the window (portaria).
    void ShowModal();
    /// Answers false, having said why, when FormClose refuses.
    bool Close();

protected:
    /// Tells apart, for their permissions, windows of one kind that different entries lead to.
    virtual QString Variante() const { return {}; }
    /// Before the window appears, each time it is shown.
    virtual void FormShow() {}
    /// Throw to keep the window open.
    virtual void FormClose() {}

    /// The window's three regions: the contents, a column at their right and a bar below both.
    Painel& Corpo() const { return *corpo_; }
    Painel& Lateral() const { return *lateral_; }
    Painel& Rodape() const { return *rodape_; }
    /// The size to open with, for windows whose grids deserve room. It grows when the contents need more.
    void Tamanho(int largura, int altura) { tamanho_ = {largura, altura}; }

    Acao& NovaAcao(const QString& legenda, const QString& icone, Tarefa tarefa);
    /// An action that closes the window.
    Acao& AcaoDeFechar(const QString& legenda = "Fechar", const QString& icone = icone::Fechar);
    /// The window's pop-up menu; a null action is a separator.
    void MenuDaJanela(const std::vector<Acao*>& acoes);
    /// The pair of large buttons at the right of the bar.
    void BotoesConfirmaCancela(Acao& confirmar, Acao& cancelar);

    /// The first control bound to the column.
    Controle& Campo(const QString& coluna, const ClientDataSet* dataset = nullptr) const;

    /// Runs after every action and change of data, to bring the screen in line. It must change no data.
    void AoAtualizar(Tarefa tarefa);
    /// Runs when another row of the dataset has become current, or it was reopened: the place to open details.
    void AoRolar(ClientDataSet& dataset, Tarefa tarefa);
    /// For handlers that Qt calls directly, such as a timer's: runs the task as an action would.
    bool Executa(const Tarefa& tarefa);

    void done(int resultado) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool focusNextPrevChild(bool proximo) override;

    Prompts& prompts_;
    bool escFecha_ = true;

private:
    void Arruma();
    void EnterComoTab();
    Controle* ControleEmFoco() const;

    std::unique_ptr<Controlador> controlador_;
    Painel* corpo_;
    Painel* lateral_;
    Painel* rodape_;
    QSize tamanho_{0, 0};
    bool arrumada_ = false;
};

/// The permissions that windows are held to however they are opened: by a menu, a button, a key or a callback.
/// The program's wiring names each kind of window that a menu entry leads to with that entry; such a window then
/// opens only for a profile permitted one of the entries that name it.
namespace portaria {

/// Answers whether one of the entries is permitted, having told the user when none is.
using Teste = std::function<bool(const QStringList& entradas)>;
/// Unset, as before a login, every window opens.
void DefineTeste(Teste teste);
/// Adds an entry to those that lead to the kind of window, or to its variant (TFrmPadrao::Variante).
void Exige(const std::type_info& janela, const QString& entrada, const QString& variante = {});
/// Empty for a window that no entry names.
QStringList EntradasDe(const std::type_info& janela, const QString& variante = {});
/// Throws Abortado, the user having been told why, unless the window may open.
void Confere(const std::type_info& janela, const QString& variante = {});

} // namespace portaria

/// Creates the window, shows it and frees it.
template <typename Janela, typename... Argumentos>
void AbreFormModal(Argumentos&&... argumentos)
{
    Janela janela(std::forward<Argumentos>(argumentos)...);
    janela.ShowModal();
}

} // namespace velvora::ui
