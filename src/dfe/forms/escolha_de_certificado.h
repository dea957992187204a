// The window in which the user picks a certificate: SSL.SelecionarCertificado(JanelaDeCertificados(this)).
#pragma once

#include "dfe/dfe_ssl.h"

class QWidget;

namespace velvora::dfe {

EscolherCertificado JanelaDeCertificados(QWidget* pai);

} // namespace velvora::dfe
