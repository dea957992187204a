// The RPS of the ABRASF layouts described once for their writers and readers, and what the two versions describe
// alike: the taker's address and contact, and the civil-construction work.
#pragma once

#include "dfe/nfse/leiaute/leiaute_nfse.h"

namespace velvora::nfse {

/// How a provider varies the taker's address.
struct FormaDoEndereco {
    bool CidadeEEstado = false; ///< Cidade and Estado in place of CodigoMunicipio and Uf
    dfe::Ocorrencia Complemento = dfe::Opcional;
    bool CodigoPais = false; ///< the country's code before the CEP
};

/// The group Endereco (#39 to #45), a child of the current group; read under either name of the city and state.
void DescreverEnderecoDoTomador(const dfe::Leiaute& xml, TEndereco& endereco, const FormaDoEndereco& forma = {});
/// The group Contato (#46, #47), written when there is a telephone or an e-mail.
void DescreverContatoDoTomador(const dfe::Leiaute& xml, TContato& contato);
/// The group ConstrucaoCivil (#51, #52), written when the work has a code, under the first of `grupo`'s names (the
/// first layout's model spells it "ContrucaoCivil").
void DescreverConstrucaoCivil(const dfe::Leiaute& xml, TDadosConstrucaoCivil& obra,
                              const Tags& grupo = Ou("ConstrucaoCivil", "ContrucaoCivil"));

/// What the writer's settings put in the RPS of either layout.
struct OpcoesDoRps {
    QString Identificador; ///< the name of InfRps's identifying attribute; none when empty
    QString QuebraDeLinha; ///< for the service's description
};

/// InfRps of the first layout, with its groups; an RPS read without InfRps has them right in the current group.
/// Reading leaves to the reader what it completes: the list item, the city codes and names, the rate's scale.
void DescreverRpsV1(const LeiauteNFSe& xml, TNFSe& nota, const OpcoesDoRps& opcoes = {});

/// InfDeclaracaoPrestacaoServico of the second layout, with its groups, in the wrapper that a provider puts around
/// it. Reading finds it in the current group and leaves to the reader what it completes: the list item, the city
/// codes, the issue day, the withheld ISS, the issuer's copy of its identification, and the text of Tecnos's
/// competence.
void DescreverDeclaracaoV2(const LeiauteNFSe& xml, TNFSe& nota, const OpcoesDoRps& opcoes = {});

} // namespace velvora::nfse
