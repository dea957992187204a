/*
 * Opens the library on the first request for a function, then fills every function pointer by name
 * through one template. The constructor asks for all of them, so an object that exists has no
 * pointer unset, and the first failure ends construction with an EVEVaSATErro.
 */
#include "dfe/sat/biblioteca_sat.h"

#include "dfe/sat/erro.h"

#include <QFile>

namespace velvora::sat {

// Assinatura is deduced from the pointer passed in, so the member's declaration alone sets the
// type under which the name is resolved.
template <class Assinatura>
void BibliotecaSAT::Carregar(const char* nome, Assinatura*& funcao)
{
    try {
        if (!biblioteca_)
            biblioteca_.emplace(arquivo_);
        funcao = biblioteca_->Funcao<Assinatura>(nome);
    } catch (const ErroDeBiblioteca&) {
        // The path is tested only after a failure with no library open. A file that exists but
        // does not open gets the message below, with the first name asked for, AssociarAssinatura.
        if (!biblioteca_ && !QFile::exists(arquivo_))
            throw EVEVaSATErro("Arquivo não encontrado: " + arquivo_);
        throw EVEVaSATErro(QString("Erro ao carregar a função: %1 na Biblioteca: %2").arg(nome, arquivo_));
    }
}

BibliotecaSAT::BibliotecaSAT(const QString& arquivo) : arquivo_(arquivo)
{
    Carregar("AssociarAssinatura", AssociarAssinatura);
    Carregar("AtivarSAT", AtivarSAT);
    Carregar("AtualizarSoftwareSAT", AtualizarSoftwareSAT);
    Carregar("BloquearSAT", BloquearSAT);
    Carregar("CancelarUltimaVenda", CancelarUltimaVenda);
    Carregar("ComunicarCertificadoICPBRASIL", ComunicarCertificadoICPBRASIL);
    Carregar("ConfigurarInterfaceDeRede", ConfigurarInterfaceDeRede);
    Carregar("ConsultarNumeroSessao", ConsultarNumeroSessao);
    Carregar("ConsultarSAT", ConsultarSAT);
    Carregar("ConsultarStatusOperacional", ConsultarStatusOperacional);
    Carregar("DesbloquearSAT", DesbloquearSAT);
    Carregar("EnviarDadosVenda", EnviarDadosVenda);
    Carregar("ExtrairLogs", ExtrairLogs);
    Carregar("TesteFimAFim", TesteFimAFim);
    Carregar("TrocarCodigoDeAtivacao", TrocarCodigoDeAtivacao);
}

} // namespace velvora::sat
