// Where a service order is entered and followed, closed into accounts receivable, and released again.
#pragma once

#include "ui/frm_cad_padrao.h"

namespace velvora::report {
class Output;
}

namespace velvora {

class OrdensDeServico;
class TDmViduDad;

class TFrmCadOS : public ui::TFrmCadPadrao {
public:
    TFrmCadOS(TDmViduDad& dados, report::Output& saida);

private:
    void DescreveDadosPrincipais(ui::Painel& grupo);
    void DescreveEndereco(ui::Painel& pagina);
    void DescreveServico(ui::Painel& pagina);

    void FormShow() override;
    void FormClose() override;
    void ActExcluirExecute() override;
    void SaiDoCliente();
    bool ConsultaCliente();
    void LancaHoras();
    void FechaOS();
    void LiberaOS();

    TDmViduDad& dados_;
    report::Output& saida_;
    OrdensDeServico& ordens_;
    ui::Controle* tempoGasto_ = nullptr;
};

} // namespace velvora
