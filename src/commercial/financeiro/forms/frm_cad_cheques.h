// The register of the cheques received. It opens empty; the search brings a cheque back.
#pragma once

#include "commercial/financeiro/cheques.h"
#include "report/output.h"
#include "ui/frm_cad_padrao.h"

namespace velvora {

class TDmViduDad;

class TFrmCadCheques : public ui::TFrmCadPadrao {
public:
    TFrmCadCheques(TDmViduDad& dados, report::Output& saida);

private:
    void DescreveCliente(ui::Painel& grupo);
    void DescreveCheque(ui::Painel& grupo);

    void FormShow() override;
    void FormClose() override;
    void ActConfirmarExecute() override;
    void Pesquisa();
    void CopiaNomeDoCliente();
    void CopiaBanco();

    TDmViduDad& dados_;
    report::Output& saida_;
    std::vector<BancoDoCheque> bancos_;
    ui::Controle* banco_ = nullptr; // the position in bancos_
};

} // namespace velvora
