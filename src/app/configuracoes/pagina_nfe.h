// The tab "NFe/NFCe": how notes are issued, and with which certificate, web service and mail account.
#pragma once

#include "app/configuracoes/pagina_de_configuracao.h"

namespace velvora::dfe {
class TDFeSSL;
}

namespace velvora {

class TDmVeVa;

class PaginaNFe : public PaginaDeConfiguracao {
public:
    explicit PaginaNFe(TDmVeVa& veva) : veva_(veva) {}

    void Descreve(ui::Painel& paginas) override;

private:
    void DescreveCertificado(ui::Painel& pagina);

    TDmVeVa& veva_;
    ui::Controle* numeroDeSerie_ = nullptr;
};

/// Puts the serial number of the certificate that the user picks in the box. Cancelling leaves the box alone.
void EscolheCertificado(dfe::TDFeSSL& ssl, ui::Controle& numeroDeSerie);

} // namespace velvora
