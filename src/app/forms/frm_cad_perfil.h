// The profiles register, over the profiles that the caller has opened, and the grid of one profile's permissions.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora {
struct Contexto;
class Usuarios;
} // namespace velvora

namespace velvora::app {

class TFrmCadPerfil : public ui::TFrmCadPadrao {
public:
    TFrmCadPerfil(Contexto& ctx, Usuarios& usuarios);

private:
    void ActIncluirExecute() override;
    void ActConfirmarExecute() override;
    void ActPermissoesExecute();

    Contexto& ctx_;
    Usuarios& usuarios_;
};

class TFrmLancPermissoes : public ui::TFrmPadrao {
public:
    TFrmLancPermissoes(Prompts& prompts, Usuarios& usuarios, int idPerfil);

private:
    void FormShow() override;
    void FormClose() override;

    Usuarios& usuarios_;
    int idPerfil_;
};

} // namespace velvora::app
