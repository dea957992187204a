// The login. The third failed attempt closes it.
#pragma once

#include "ui/frm_padrao.h"

namespace velvora {
class Empresas;
class Usuarios;
} // namespace velvora

namespace velvora::app {

class TFrmLoginUsuario : public ui::TFrmPadrao {
public:
    TFrmLoginUsuario(Prompts& prompts, Usuarios& usuarios, Empresas& empresas);

    /// Whether the user logged in.
    bool sOK = false;
    /// Without the list of companies, the user enters company 1.
    bool sSelEmpresa = true;

private:
    void FormShow() override;
    void Confirma();

    Usuarios& usuarios_;
    Empresas& empresas_;
    ui::Controle* usuario_ = nullptr;
    ui::Controle* senha_ = nullptr;
    ui::Controle* empresa_ = nullptr;
    int tentativas_ = 0;
};

} // namespace velvora::app
