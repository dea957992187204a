/*
 * Builds block C and connects the handlers in Events to registers C481, C485, C491 and C495. The
 * connection is by reference, so a handler assigned after construction still takes effect.
 */
#include "sped/contribuicoes/bloco_c.h"

namespace velvora::sped::contribuicoes {

namespace {

/// Consults `evento`, whatever it holds by then, before each line of that register.
template <class Item>
void Ligar(TVEVaSPED& bloco, const TWriteItemEvent<Item>& evento)
{
    // Shared by both hooks: OnBeforeWrite clears the flags, then OnCheck lets the handler change
    // them and copies them into the item.
    const auto nulos = std::make_shared<CamposNulos>();
    EventosDoRegistro& eventos = bloco.Eventos(Item::codigo);
    eventos.OnBeforeWrite = [nulos](QString&) { *nulos = {}; };
    eventos.OnCheck = [nulos, &evento](Registro& registro, bool&) {
        if (!evento)
            return;
        // Valid because the hooks were looked up by Item::codigo.
        auto& item = static_cast<Item&>(registro);
        evento(item, *nulos);
        item.nulos = *nulos;
    };
}

} // namespace

TBloco_C::TBloco_C(ArquivoSped& arquivo) : TVEVaSPED(arquivo, {&tipoDe<TRegistroC001>}, "C990", Escrita::EmPassadas)
{
    Ligar(*this, Events.OnBeforeWriteRegistroC481);
    Ligar(*this, Events.OnBeforeWriteRegistroC485);
    Ligar(*this, Events.OnBeforeWriteRegistroC491);
    Ligar(*this, Events.OnBeforeWriteRegistroC495);
}

} // namespace velvora::sped::contribuicoes
