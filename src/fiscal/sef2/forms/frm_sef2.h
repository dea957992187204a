// The window that writes the current company's SEF2 file, "sef2.txt" in the program's folder.
#pragma once

#include "fiscal/sef2/perfil.h"
#include "ui/campos_de_periodo.h"
#include "ui/frm_padrao.h"

namespace velvora {
struct Contexto;
}

namespace velvora::fiscal {

class TFrmSEF2 : public ui::TFrmPadrao {
public:
    explicit TFrmSEF2(Contexto& ctx);

private:
    void DescrevePerfil();
    void SalvaPerfil();
    void GeraArquivo();

    Contexto& ctx_;
    PerfilSEF2 perfil_;
    ui::CamposDePeriodo periodo_;
    ui::Controle* conteudo_ = nullptr;
    ui::Controle* finalidade_ = nullptr;
    std::vector<ui::Controle*> respostas_;
};

} // namespace velvora::fiscal
