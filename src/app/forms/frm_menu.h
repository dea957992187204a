// The main window: menu, toolbar and status bar, and the sequence that leads from the start to a logged-in user.
#pragma once

#include "app/comandos.h"

#include <QMainWindow>

#include <memory>

class QCalendarWidget;
class QGridLayout;
class QLabel;

namespace velvora {
struct Contexto;
struct ItemDeMenu;
} // namespace velvora

namespace velvora::app {

class Servicos;
class TFrmLoginUsuario;

class TFrmMenu : public QMainWindow {
public:
    /// `encerra` ends the application.
    TFrmMenu(Servicos& servicos, Comandos& comandos, ui::Tarefa encerra);
    ~TFrmMenu() override;

    /// Shows the window; the login follows as soon as the event loop runs.
    void Abre();
    /// Set when the window ended so that the program begins again: after the first company was registered.
    bool reinicia = false;

protected:
    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void MontaMenu(QWidget& menu, const std::vector<ItemDeMenu>& itens);
    void MontaBarraDeFerramentas();
    void MontaBarraDeStatus();
    QAction* NovaAcao(const QString& item, const QString& legenda);
    void Executa(const QString& item);

    void IniciaSessao();
    bool Autentica();
    void CadastraPrimeiraEmpresa();
    void CarregaEmpresa();
    void AvisaCompromissos();
    void Configura();
    void CarregarConfiguracao();
    void FechaConcentrador();

    Servicos& servicos_;
    Contexto& ctx_;
    Comandos& comandos_;
    ui::Tarefa encerra_;
    bool autenticado_ = false;
    bool menuMontado_ = false;
    /// The first login window, made with this one, which needs no database, so that the login comes up sooner.
    std::unique_ptr<TFrmLoginUsuario> primeiroLogin_;

    QLabel* fundo_;
    QGridLayout* camadas_;
    QCalendarWidget* calendario_ = nullptr;
    QLabel* usuario_ = nullptr;
    QLabel* empresa_ = nullptr;
    QLabel* dica_ = nullptr;
};

} // namespace velvora::app
