// The users register. Its password boxes open empty: left so, they keep an existing user's password.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {
struct Contexto;
class TDmClientes;
class Usuarios;
} // namespace velvora

namespace velvora::app {

class TFrmCadUsuarios : public ui::TFrmCadPadrao {
public:
    TFrmCadUsuarios(Contexto& ctx, Usuarios& usuarios, TDmClientes& clientes);

private:
    void FormShow() override;
    void FormClose() override;
    void ActIncluirExecute() override;
    void ActConfirmarExecute() override;
    void ConfereSenha();
    void CadastraPerfis();

    Contexto& ctx_;
    Usuarios& usuarios_;
    TDmClientes& clientes_;
    ui::Controle* senha_ = nullptr;
    ui::Controle* confirmacao_ = nullptr;
};

} // namespace velvora::app
