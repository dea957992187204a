// The device maker's library, with its 15 functions resolved. It stays loaded for as long as this object lives.
// Each function takes the session number first and, all but ConsultarSAT, the activation code.
#pragma once

#include "base/biblioteca.h"

#include <optional>

namespace velvora::sat {

/// The two calling conventions are one and the same on a 64-bit system, so one binding serves both.
enum TVEVaSATModelo { satNenhum, satDinamico_cdecl, satDinamico_stdcall };

class BibliotecaSAT {
public:
    /// Throws EVEVaSATErro when the file or any of the functions is missing.
    explicit BibliotecaSAT(const QString& arquivo);

    using Texto = const char*;

    Texto (*AssociarAssinatura)(int, Texto, Texto CNPJs, Texto assinatura);
    Texto (*AtivarSAT)(int, int subComando, Texto, Texto CNPJ, int cUF);
    Texto (*AtualizarSoftwareSAT)(int, Texto);
    Texto (*BloquearSAT)(int, Texto);
    Texto (*CancelarUltimaVenda)(int, Texto, Texto chave, Texto dadosCancelamento);
    Texto (*ComunicarCertificadoICPBRASIL)(int, Texto, Texto certificado);
    Texto (*ConfigurarInterfaceDeRede)(int, Texto, Texto dadosConfiguracao);
    Texto (*ConsultarNumeroSessao)(int, Texto, int cNumeroDeSessao);
    Texto (*ConsultarSAT)(int);
    Texto (*ConsultarStatusOperacional)(int, Texto);
    Texto (*DesbloquearSAT)(int, Texto);
    Texto (*EnviarDadosVenda)(int, Texto, Texto dadosVenda);
    Texto (*ExtrairLogs)(int, Texto);
    Texto (*TesteFimAFim)(int, Texto, Texto dadosVenda);
    Texto (*TrocarCodigoDeAtivacao)(int, Texto, int opcao, Texto novoCodigo, Texto confirmacao);

private:
    template <class Assinatura>
    void Carregar(const char* nome, Assinatura*& funcao);

    QString arquivo_;
    std::optional<Biblioteca> biblioteca_;
};

} // namespace velvora::sat
