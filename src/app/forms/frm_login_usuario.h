// The login. The third failed attempt closes it.
#pragma once

#include "ui/frm_padrao.h"

#include <exception>

namespace velvora {
class Empresas;
class Usuarios;
} // namespace velvora

namespace velvora::app {

class TFrmLoginUsuario : public ui::TFrmPadrao {
public:
    TFrmLoginUsuario(Prompts& prompts, Usuarios& usuarios, Empresas& empresas);

    /// Runs `preparo`, which logging in needs and the window does not, once the window has been painted or at the
    /// first attempt, whichever comes first. What it throws closes the window; RelancaFalha then throws it again.
    void PreparaAntesDeEntrar(ui::Tarefa preparo);
    void RelancaFalha() const;

    /// Whether the user logged in.
    bool sOK = false;
    /// Without the list of companies, the user enters company 1.
    bool sSelEmpresa = true;

protected:
    bool event(QEvent* evento) override;

private:
    void FormShow() override;
    /// Answers whether the preparation, if any, went well.
    bool Prepara();
    void Confirma();

    ui::Tarefa preparo_;
    std::exception_ptr falha_;

    Usuarios& usuarios_;
    Empresas& empresas_;
    ui::Controle* usuario_ = nullptr;
    ui::Controle* senha_ = nullptr;
    ui::Controle* empresa_ = nullptr;
    int tentativas_ = 0;
};

} // namespace velvora::app
