// What the two ABRASF versions write alike: the taker's address and contact, and the civil-construction work.
#pragma once

#include "dfe/nfse/escritores/escrita.h"

namespace velvora::nfse {

/// How a provider varies the taker's address.
struct FormaDoEndereco {
    bool CidadeEEstado = false; ///< Cidade and Estado in place of CodigoMunicipio and Uf
    Ocorrencia Complemento = Opcional;
    bool CodigoPais = false; ///< the country's code before the CEP
};

/// The group Endereco (#39 to #45).
void EnderecoDoTomador(const Escrita& xml, const TEndereco& endereco, const FormaDoEndereco& forma = {});
/// The group Contato (#46, #47), when there is a telephone or an e-mail.
void ContatoDoTomador(const Escrita& xml, const TContato& contato);
/// The group ConstrucaoCivil (#51, #52), when the work has a code; `grupo` is the group's name, which the first
/// layout's model spells "ContrucaoCivil".
void ConstrucaoCivil(const Escrita& xml, const TDadosConstrucaoCivil& obra, const char* grupo = "ConstrucaoCivil");

} // namespace velvora::nfse
